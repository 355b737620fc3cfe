// The notice of new mail, and the reader.
#pragma once

#include "storage/message_base.h"

/// A private message is only for the aliases of its sender and its addressee.
bool IsMessageVisible(const TMessageHeader& message);
/// Deletes the private messages to the alias of a character who ends, the user's: they are not for the next
/// who takes it. Nothing when another character holds the same alias.
void DeletePrivateMailTo(int user, std::string_view alias);

void CheckNewMail();
void ReadMail();
/// Asks whether to read or to write.
void ChooseMailAction();
