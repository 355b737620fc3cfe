/*
 * Ends the program with a message naming the bad index and its allowed range.
 */
#include "common/fields.h"

#include "platform/os/process.h"

void FailIndexCheck(std::int64_t index, int first, int last) {
    os::Abort("internal error: index " + std::to_string(index) + " is outside " + std::to_string(first) +
              ".." + std::to_string(last));
}
