#pragma once
// The vehicle package: monster trucks on Bullet's ray-cast vehicle, the drivers that steer them,
// the driving camera and the global driving settings.
//
// Drivers (keyboard, pad, touch, computer, autopilot) only write a truck's DriveInput; the
// CarController reads nothing else, so a truck never knows who drives it.
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DriveInput.h"
#include "platform/vehicle/DrivingCamera.h"
#include "platform/vehicle/MobileButtons.h"
#include "platform/vehicle/TruckTuning.h"
#include "platform/vehicle/VehicleSettings.h"
#include "platform/vehicle/WaypointContainer.h"
