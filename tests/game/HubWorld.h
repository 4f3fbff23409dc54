// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game on the small fixture maps (tests/fixtures/maps/world).
#include "../support/GameWorld.h"

class HubWorld : public GameWorld {
protected:
    std::string mapDirectory() const override { return std::string(QUELVANE_FIXTURES) + "/maps/world/"; }
};
