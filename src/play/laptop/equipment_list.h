// The list of all that the player wears and carries, with what each thing is worth.
#pragma once

void ShowEquipmentList();
