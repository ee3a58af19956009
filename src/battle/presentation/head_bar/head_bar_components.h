/*
 * Makes the head bar's and floating numbers' components known to templates and scenes.
 */
#pragma once

void RegisterHeadBarComponents();
