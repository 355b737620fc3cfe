/*
 * A check that holds builds no message and costs one branch.
 */
#include "common/invariant.h"

#include <string>

#include "platform/os/process.h"

bool Invariant(bool holds, std::string_view reason) {
    if (!holds && InvariantsChecked) os::Abort("broken invariant: " + std::string(reason));
    return holds;
}
