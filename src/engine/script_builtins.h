// Sets the script machine up with all the built-ins by which scripts reach the game.
#pragma once

void InstallScriptBuiltins();
