// Asking a trivia question. Scripts choose it and pay for the answer.
#pragma once

/// False for a wrong answer, and without a word for a question that does not exist.
bool AskTrivia(int number);
