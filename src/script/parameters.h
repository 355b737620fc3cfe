// The built-ins by which scripts keep typed values in the registry from one visit to the next.
#pragma once

void RegisterParameterBuiltins();
