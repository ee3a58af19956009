#pragma once

/// The input poller, and the components that answer presses and drags.
void RegisterInputComponents();
