#pragma once

/// Makes every component class and kind of asset known, to the game and to the packer alike.
void RegisterAllComponents();
