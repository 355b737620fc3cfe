// Founding, joining, leaving and listing the teams.
#pragma once

void CreateTeam();
void JoinTeam();
void QuitTeam();
void ListTeams();
