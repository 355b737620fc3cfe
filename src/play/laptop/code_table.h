// The table that gives away the codes of those coded doors whose pylon type allows it.
#pragma once

void ShowCodeTable();
