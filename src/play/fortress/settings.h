// Where a fortress is listed, and what it charges those who pass it or travel through it.
#pragma once

/// The listing with the traders' union.
void SetFortressPublic(int fortress);
/// The listing in the holostore.
void ToggleFortressFlag(int fortress);
void SetFortressToll(int fortress);
void SetFortressTeleportPrice(int fortress);
