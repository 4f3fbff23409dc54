// SPDX-License-Identifier: GPL-3.0-or-later
#include "overlays/Plan.h"

#include <cstdio>

#include "audio/Audio.h"
#include "game/Partie.h"
#include "player/Joueur.h"
#include "shell/Plateforme.h"
#include "world/Terrain.h"

namespace {

// Where each overworld zone lies on the world map (one pixel per tile, the
// zones drawn from (dx, dy + 30)).
struct WorldPlace {
    // A map pixel stands for one 16-pixel tile, so (dx, dy) are tile offsets as well as picture
    // pixels; prepareWorld adds the hero's position divided by 16 to them.
    int zone, dx, dy;
};
const WorldPlace worldPlaces[] = {
    {1, 249, 0}, {2, 160, 45}, {3, 120, 105}, {4, 140, 0},  {5, 15, 0},    {6, 253, 75},
    {7, 5, 105}, {8, 102, 45}, {9, 10, 45},   {10, 2, 165}, {11, 160, 165},
};

// Columns are zone, name, lowest and highest floor. Other tables depend on the zone number: zone -
// 12 indexes the hero's dungeon items, visited rooms and crystals, while zone - 11 numbers the
// plan pictures and the world flag groups.
const Plan::Dungeon dungeons[] = {
    {12, "Forest Temple", -1, 0},   {13, "Water Temple", 0, 0}, {14, "Mountain Temple", 0, 1},
    {15, "Desert Temple", 0, 2},    {16, "Dark Temple", -2, 0}, {17, "Fire Temple", 0, 1},
    {18, "Ice Temple", 0, 1},       {19, "Hidden Temple", 0, 0}, {20, "Vastra Castle", -2, 1},
};

// Floors lie side by side in one dungeon map; (u, v) is the room where a
// floor's plan starts, (a, b) the cell offset that centres it on the screen.
const Plan::FloorPlace floorPlaces[] = {
    {12, 0, 3, 3, 0, 0},  {12, -1, 3, 3, 4, 0}, {13, 0, 1, 2, 0, 0},  {14, 0, 1, 1, 0, 0},
    {14, 1, 1, 1, 8, 0},  {15, 0, 2, 3, 0, 0},  {15, 1, 2, 3, 5, 0},  {15, 2, 2, 3, 10, 0},
    {16, 0, 4, 2, 0, 0},  {16, -1, 4, 2, 1, 0}, {16, -2, 2, 2, 3, 0}, {17, 0, 1, 0, 0, 0},
    {17, 1, 4, 6, 1, 0},  {18, 0, 2, 3, 0, 0},  {18, 1, 2, 3, 5, 0},  {19, 0, 3, 0, 0, 0},
    {20, 1, 4, 2, 2, 5},  {20, 0, 2, 2, 0, 0},  {20, -1, 4, 7, 6, 3}, {20, -2, 2, 3, 5, 1},
};

// Items found in a dungeon (indices of the hero's items table).
const int Hookshot = 1, FireRod = 3, IceRod = 4, Lantern = 5, Hammer = 6, Flippers = 7, Gloves = 8;

using Dot = Plan::CompassDot;
// Columns are zone, floor, screen x and y, kind, index. The index is a flag number for Flag and an
// items slot for Item; taken ignores it for BossKey. Most dots sit 7 pixels into a plan cell, so
// the 2 x 2 mark covers its centre: (183, 119) is cell (3, 4) from (128, 48), as 128 + 48 + 7 =
// 183 and 48 + 64 + 7 = 119.
const Dot compassDots[] = {
    {12, 0, 183, 119, Plan::BossKey, 0}, {12, 0, 231, 167, Plan::Flag, 0},  {12, 0, 207, 103, Plan::Flag, 1},
    {12, 0, 178, 154, Plan::Flag, 2},    {12, 0, 231, 119, Plan::Item, Gloves},
    {13, 0, 199, 99, Plan::BossKey, 0},  {13, 0, 247, 103, Plan::Flag, 6},  {13, 0, 151, 103, Plan::Flag, 7},
    {13, 0, 151, 167, Plan::Flag, 8},    {13, 0, 226, 132, Plan::Flag, 9},  {13, 0, 199, 135, Plan::Flag, 10},
    {13, 0, 194, 165, Plan::Item, Hookshot},
    {14, 0, 247, 71, Plan::Flag, 3},     {14, 0, 199, 103, Plan::Item, Lantern},
    {14, 1, 199, 87, Plan::BossKey, 0},  {14, 1, 199, 103, Plan::Flag, 0},  {14, 1, 215, 87, Plan::Flag, 1},
    {14, 1, 199, 71, Plan::Flag, 2},
    {15, 0, 215, 135, Plan::BossKey, 0}, {15, 0, 167, 151, Plan::Flag, 0},  {15, 0, 167, 135, Plan::Item, Flippers},
    {15, 1, 183, 151, Plan::Flag, 1},    {15, 1, 183, 119, Plan::Flag, 2},
    {16, -2, 247, 87, Plan::BossKey, 0}, {16, -2, 199, 87, Plan::Flag, 0},  {16, -2, 183, 103, Plan::Item, Hammer},
    {17, 0, 215, 167, Plan::BossKey, 0}, {17, 0, 151, 87, Plan::Flag, 0},   {17, 0, 183, 167, Plan::Flag, 1},
    {17, 0, 247, 87, Plan::Flag, 2},     {17, 0, 199, 55, Plan::Item, FireRod},
    {18, 0, 215, 135, Plan::Flag, 0},    {18, 0, 167, 167, Plan::Item, IceRod},
    {18, 1, 167, 167, Plan::BossKey, 0}, {18, 1, 183, 167, Plan::Flag, 1},
    {19, 0, 215, 55, Plan::BossKey, 0},  {19, 0, 231, 151, Plan::Flag, 0},  {19, 0, 183, 167, Plan::Flag, 1},
    {20, 0, 183, 87, Plan::Flag, 0},     {20, 0, 167, 87, Plan::Flag, 1},
    {20, -2, 215, 183, Plan::BossKey, 0}, {20, -2, 183, 103, Plan::Flag, 2},
};

// The guardian's floor and place on the plan, and while the mark shows.
const Plan::BossMark bossMarks[] = {
    {12, -1, 204, 100, Plan::UntilCrystal}, {13, 0, 196, 148, Plan::UntilCrystal},
    {14, 0, 212, 164, Plan::UntilCrystal},  {15, 0, 196, 132, Plan::UntilCrystal},
    {16, -2, 244, 132, Plan::UntilCrystal}, {17, 1, 196, 148, Plan::UntilCrystal},
    {18, 1, 196, 116, Plan::UntilCrystal},  {19, 0, 196, 100, Plan::WhileSwordAtMostFour},
    {20, 1, 196, 84, Plan::Always},
};

// Screen places: the name, the items found, the floor list and its markers.
const int NameX = 128, NameY = 25;
// The three icons are 16 pixels wide and stand 20 apart, which leaves a gap of 4 pixels.
const int ItemsY = 192, MapItemX = 28, CompassItemX = 48, BossKeyItemX = 68;
const int ListX = 40, ListGroundY = 96;       // floor f's label at y 96 - 16 f
const int ListMarkerX = 25, ListMarkerY = 98; // the hero's floor, at y 98 - 16 f
const int ListBossX = 76, ListBossY = 100;    // the guardian's floor, at y 100 - 16 f
// Origin of the plan's grid of 16-pixel cells. HeroPlanX, HeroPlanY and the compass tables are
// absolute screen places measured from the same grid, so moving it means changing them too.
const int PlanX = 128, PlanY = 48;
// The hero on the plan: one 16 x 16 cell stands for a 320 x 240 room.
const int HeroPlanX = 122, HeroPlanY = 41;

// Cells of the game's objects sheet.
const int MapCellX = 48, CompassCellX = 96, BossKeyCellX = 16;

// The picture in the display's own pixel format when it is a true-colour one,
// so that copying it every frame is a plain copy.
SDL_Surface* newPicture() {
    // The format is read once, at construction, so the display mode must be set before a Plan is
    // built for the copy to match it.
    SDL_Surface* display = SDL_GetVideoSurface();
    if (display && display->format->BytesPerPixel >= 2) {
        const SDL_PixelFormat* f = display->format;
        return SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, 0);
    }
    // Used when there is no display yet or when it is a paletted one of 8 bits: a 32-bit picture
    // keeps the colours of the sheets.
    return SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0);
}

// A picture that could not be had is skipped, so the screen is drawn without it.
void copyWhole(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    if (src) Plateforme::blit(src, 0, 0, src->w, src->h, dst, x, y);
}

void release(SDL_Surface* s) {
    if (s) SDL_FreeSurface(s);
}

// A plan picture of dungeon n (zone - 11) and floor f: "d" as seen, "nd" not
// yet visited. Like every picture of the screen, the run's own: read once.
SDL_Surface* loadPlan(const char* look, int n, int f) {
    char path[64];
    // loadPlan("nd", 1, -1) reads "data/images/carte/nd1e-1.png": the floor keeps its minus sign
    // in the name.
    std::snprintf(path, sizeof path, "data/images/carte/%s%de%d.png", look, n, f);
    return Plateforme::picture(path, true);
}

}  // namespace

Plan::Plan(Partie* p) : partie(p), shownFloor(0), picture(newPicture()) {}

// The composed picture is the one surface created here, so it is the one freed; the sheets come
// from Plateforme::picture and belong to the run.
Plan::~Plan() { release(picture); }

// Points into the static table, so the result stays valid and must not be freed; null means the
// zone is not a dungeon of the table.
const Plan::Dungeon* Plan::dungeon(int zone) {
    for (const Dungeon& d : dungeons)
        if (d.zone == zone) return &d;
    return nullptr;
}

const Plan::FloorPlace* Plan::floorPlace(int zone, int floor) {
    for (const FloorPlace& p : floorPlaces)
        if (p.zone == zone && p.floor == floor) return &p;
    return nullptr;
}

const Plan::CompassDot* Plan::compassDots(int& count) {
    // The leading :: picks the table of this file; without it the name would mean this member
    // function.
    count = static_cast<int>(sizeof ::compassDots / sizeof ::compassDots[0]);
    return ::compassDots;
}

const Plan::BossMark* Plan::bossMark(int zone) {
    for (const BossMark& b : bossMarks)
        if (b.zone == zone) return &b;
    return nullptr;
}

// On false dx and dy are left as the caller set them.
bool Plan::worldPlace(int zone, int& dx, int& dy) {
    for (const WorldPlace& w : worldPlaces)
        if (w.zone == zone) {
            dx = w.dx;
            dy = w.dy;
            return true;
        }
    return false;
}

int Plan::heroFloor() const {
    const Terrain* t = partie->getTerrain();
    return t ? t->getFloor() : 0;
}

void Plan::prepare() {
    // The private drawing methods use picture, partie and the hero without checking them, so both
    // public ways in, this one and changeFloor, test all three first.
    if (!picture || !partie || !partie->getJoueur()) return;
    if (partie->isOverworld()) {
        prepareWorld();
    } else if (partie->isDungeon()) {
        // Set before drawing because prepareDungeon draws whatever shownFloor holds; changeFloor
        // calls prepareDungeon directly so that its own choice is kept.
        shownFloor = heroFloor();
        prepareDungeon();
    }
}

void Plan::prepareWorld() {
    const Joueur* j = partie->getJoueur();
    // The picture is reused, so it is cleared first; otherwise a missing background would leave
    // the previous screen visible.
    SDL_FillRect(picture, nullptr, 0);
    SDL_Surface* world = Plateforme::picture("data/images/carte/monde.png", false);
    copyWhole(world, picture, 0, 0);
    int dx = 0, dy = 0;
    // A zone without a place still shows the world map, just without the marker.
    if (!worldPlace(partie->getZone(), dx, dy)) return;
    SDL_Surface* marker = Plateforme::picture("data/images/carte/orin.png", true);
    // The hero's pixels become tiles, then map pixels, and the marker's corner goes 7 left of and
    // 6 above that point. In zone 2 at (320, 160): x = 20 + 160 - 7 = 173, y = 10 + 30 + 45 - 6 =
    // 79.
    copyWhole(marker, picture, j->getX() / 16 + dx - 7, j->getY() / 16 + 30 + dy - 6);
}

// Composes in layers, each over the last: background, name, item icons, floor list, plan, compass
// marks, hero. It redraws everything, so it can be called again after any change of shownFloor.
void Plan::prepareDungeon() {
    const int zone = partie->getZone();
    const Dungeon* dg = dungeon(zone);
    if (!dg) return;
    const int d = zone - 12;
    const Joueur* j = partie->getJoueur();

    SDL_FillRect(picture, nullptr, 0);
    SDL_Surface* back = Plateforme::picture("data/images/carte/donjon.png", false);
    copyWhole(back, picture, 0, 0);
    partie->drawString(picture, dg->name, NameX, NameY);

    SDL_Surface* objects = partie->getObjectsImage();
    // Kinds 0, 1 and 2 of a dungeon's items are its map, its compass and its boss key.
    if (j->dungeonItem(d, 0)) Plateforme::blit(objects, MapCellX, 0, 16, 16, picture, MapItemX, ItemsY);
    if (j->dungeonItem(d, 1)) Plateforme::blit(objects, CompassCellX, 0, 16, 16, picture, CompassItemX, ItemsY);
    if (j->dungeonItem(d, 2)) Plateforme::blit(objects, BossKeyCellX, 0, 16, 16, picture, BossKeyItemX, ItemsY);
    // Without the map the screen ends here, so a compass found alone shows its icon but no marks.
    if (!j->dungeonItem(d, 0)) return;

    // The floor list, top floor first, and the floor shown highlighted.
    const int count = dg->highest - dg->lowest + 1;
    SDL_Surface* labels = Plateforme::picture("data/images/carte/level.png", false);
    // In the label sheet floor f lies at y 32 - 16 f, which puts higher floors first as in the
    // list. Zone 20 has floors -2 to 1, so count is 4: 64 rows are copied from y 16 to y 80.
    Plateforme::blit(labels, 0, 32 - 16 * dg->highest, 32, 16 * count, picture, ListX, ListGroundY - 16 * dg->highest);
    // Passing one end leads to the other. This must come before the highlight, the plan and the
    // compass, which all use shownFloor. With a single floor, both directions come back to it.
    if (shownFloor < dg->lowest) shownFloor = dg->highest;
    if (shownFloor > dg->highest) shownFloor = dg->lowest;
    SDL_Surface* lit = Plateforme::picture("data/images/carte/level2.png", false);
    Plateforme::blit(lit, 0, 32 - 16 * shownFloor, 32, 16, picture, ListX, ListGroundY - 16 * shownFloor);

    // The hero's own floor, which may differ from the one shown: the list marker stays on it while
    // the player looks through the others.
    const int h = heroFloor();
    SDL_Surface* marker = Plateforme::picture("data/images/carte/orin.png", true);
    copyWhole(marker, picture, ListMarkerX, ListMarkerY - 16 * h);

    const FloorPlace* place = floorPlace(zone, shownFloor);
    // The plan goes first because its cells would cover the compass marks and the hero. A floor
    // without a place gets neither plan nor hero mark.
    if (place) drawPlan(zone, d, *place);
    if (j->dungeonItem(d, 1)) drawCompass(zone);
    // A 320 x 240 room shrinks to a 16 x 16 cell, hence the divisions by 20 and 15; a - u turns
    // map rooms into screen cells. In zone 12, floor -1 (a 3, u 4, b 3, v 0), a hero at (1400,
    // 130) gives x = 122 - 16 + 70 = 176 and y = 41 + 48 + 8 = 97.
    if (place && h == shownFloor)
        copyWhole(marker, picture, HeroPlanX + 16 * (place->a - place->u) + j->getX() / 20,
                  HeroPlanY + 16 * (place->b - place->v) + j->getY() / 15);
}

// Copies the whole plan as seen, then covers each unvisited room with its cell of the second
// picture, so the two pictures must share one layout.
void Plan::drawPlan(int zone, int d, const FloorPlace& place) {
    const Joueur* j = partie->getJoueur();
    SDL_Surface* seen = loadPlan("d", zone - 11, place.floor);
    SDL_Surface* unseen = loadPlan("nd", zone - 11, place.floor);
    const int x0 = PlanX + 16 * place.a, y0 = PlanY + 16 * place.b;
    copyWhole(seen, picture, x0, y0);
    // The grid size comes from the picture, 16 pixels to a room, and (u, v) shifts a cell to its
    // room: on floor 1 of zone 14, where u is 8, column 2 is room column 10.
    if (seen && unseen) {
        for (int row = 0; row < seen->h / 16; row++)
            for (int column = 0; column < seen->w / 16; column++)
                if (!j->isRoomVisited(d, column + place.u, row + place.v))
                    Plateforme::blit(unseen, 16 * column, 16 * row, 16, 16, picture, x0 + 16 * column, y0 + 16 * row);
    }
}

bool Plan::taken(const CompassDot& dot) const {
    const Joueur* j = partie->getJoueur();
    switch (dot.kind) {
    // The two offsets differ on purpose: dungeon items count zone 12 as 0, world flags count it as
    // group 1.
    case BossKey: return j->dungeonItem(dot.zone - 12, 2) != 0;
    case Flag: return j->worldFlag(dot.zone - 11, dot.index);
    case Item: return j->item(dot.index) != 0;
    }
    return false;
}

bool Plan::bossShown(const BossMark& mark) const {
    const Joueur* j = partie->getJoueur();
    switch (mark.rule) {
    // Zones 12 to 18 match the seven crystals, 0 to 6. Zones 19 and 20 would fall past that table,
    // which reads 0 there, so they carry other rules.
    case UntilCrystal: return !j->crystal(mark.zone - 12);
    case WhileSwordAtMostFour: return j->getSwordLevel() <= 4;
    case Always: return true;
    }
    return false;
}

void Plan::drawCompass(int zone) {
    // One sheet holds both marks: the 2 x 2 dot at its corner and the 8 x 8 guardian's mark from x
    // 2.
    SDL_Surface* marks = Plateforme::picture("data/images/carte/boussole.png", true);
    for (const CompassDot& dot : ::compassDots)
        if (dot.zone == zone && dot.floor == shownFloor && !taken(dot))
            Plateforme::blit(marks, 0, 0, 2, 2, picture, dot.x, dot.y);
    if (const BossMark* boss = bossMark(zone)) {
        // The guardian is marked on the plan of its own floor, but in the floor list whichever
        // floor is shown. Floor -2 puts the list mark at y 100 + 32 = 132.
        if (bossShown(*boss)) {
            if (boss->floor == shownFloor) Plateforme::blit(marks, 2, 0, 8, 8, picture, boss->x, boss->y);
            Plateforme::blit(marks, 2, 0, 8, 8, picture, ListBossX, ListBossY - 16 * boss->floor);
        }
    }
}

void Plan::changeFloor(bool up) {
    if (!picture || !partie || !partie->isDungeon() || !partie->getJoueur()) return;
    const int zone = partie->getZone();
    // Needed because prepareDungeon returns before its wrap when the map is missing, which would
    // leave shownFloor outside the dungeon.
    if (!partie->getJoueur()->dungeonItem(zone - 12, 0)) return;
    Audio* audio = partie->getAudio();
    // The dungeons whose lowest and highest floors are equal in the dungeons table; a change there
    // must be repeated here.
    const bool singleFloor = zone == 13 || zone == 19;
    if (!singleFloor && audio) audio->playSound(3);
    const int before = shownFloor;
    // The step may leave the range until prepareDungeon wraps it: in zone 20, up from floor 1
    // gives 2, which becomes -2.
    shownFloor += up ? 1 : -1;
    prepareDungeon();
    if (shownFloor != before && audio) audio->playSound(3);
}

// Copies the finished picture and changes nothing, so what happens in the game after prepare does
// not show until the next prepare or changeFloor.
void Plan::draw(SDL_Surface* screen) {
    if (!picture || !screen) return;
    Plateforme::blit(picture, 0, 0, 320, 240, screen, 0, 0);
}
