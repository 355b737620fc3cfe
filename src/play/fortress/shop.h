// The eight shelves from which a fortress sells goods to its visitors, free of tax.
#pragma once

int ShopItemCount(int fortress);
void ListFortressShop(int fortress);
void PutObjectOnSale(int fortress);
void RemoveFromShop(int fortress);
void BuyFromFortressShop(int fortress);
