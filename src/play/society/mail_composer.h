// Writing a message: its header, the commands that revise its text, and posting it.
#pragma once

#include <string_view>

/// Asks for whichever is empty. A given subject makes the message a reply.
void WriteMail(std::string_view to = {}, std::string_view subject = {});
