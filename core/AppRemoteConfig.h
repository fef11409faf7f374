#pragma once
// Holder for remote-configuration values of the game; it has none yet.
class AppRemoteConfig {};
