// What a PICTEL terminal may ask of the game, with bytes that arrive like keys.
#pragma once

constexpr char PictelActivationKey = '\xAF';

void ActivatePictel();
/// Answers a request for the overview map or the host record; false when the key is no request.
bool HandlePictelRequest(char key);
/// Follows the current player's preference for packets without acknowledgement.
void SetPictelAckMode();
