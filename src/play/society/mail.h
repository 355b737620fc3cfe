// The notice of new mail, and the reader.
#pragma once

#include "storage/message_base.h"

/// A private message is only for the aliases of its sender and its addressee.
bool IsMessageVisible(const TMessageHeader& message);
/// As the user's character ends, his private messages are not for the next who takes his alias: those to him
/// are deleted, and those from him are left to their addressees alone. Nothing when another character holds
/// the same alias.
void EndPrivateMailOf(int user, std::string_view alias);

void CheckNewMail();
void ReadMail();
/// Asks whether to read or to write.
void ChooseMailAction();
