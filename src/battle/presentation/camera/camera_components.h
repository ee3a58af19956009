/*
 * Declares the one call that registers the camera components.
 */
#pragma once

void RegisterCameraComponents();
