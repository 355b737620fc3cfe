// The two errands: the delivery that pays, and the mission item that is carried to another level.
#pragma once

/// Offers the mission, or tells how it stands, or pays for it.
void DeliveryMission();
void GiveMissionItem();
/// Hands in the mission item, when the player carries one.
void HandInType28Item();
