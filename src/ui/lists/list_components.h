/*
 * Declares the call that makes the list components known to the platform.
 */
#pragma once

void RegisterListComponents();
