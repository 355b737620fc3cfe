// The debt collector, who waits for players whose rent account has gone below 0.
#pragma once

/// Warns a debtor on his first day and collects from him afterwards. False: the player may not go on.
bool CheckDebtCollector();
/// Takes money and goods until the debt is covered, or the player refuses. True when it is covered.
bool CollectDebt();
