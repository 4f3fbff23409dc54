// SPDX-License-Identifier: GPL-3.0-or-later
// Orin's action state machine: entering an action, the animation clock with
// its frame effects and pending refills, and the drawing of each pose.
#include "audio/Audio.h"
#include "entities/Projectile.h"
#include "game/Partie.h"
#include "player/Bouclier.h"
#include "player/Joueur.h"
#include "shell/Plateforme.h"
#include "world/Terrain.h"

namespace {

// lastFrame / loopFrame of every action.
const int LastFrames[Joueur::ActionCount] = {0, 16, 4, 30, 11, 4, 0, 0, 4, 4, 0, 4,
                                             8, 16, 5, 8, 8, 0, 11, 9, 2, 15, 17, 0};
// A value of -1 marks an action that plays once: setAction starts it at frame 0, and once
// animationStep passes lastFrame the frame becomes -1, which ends the action. Any other value is
// both the starting frame and the one the cycle wraps back to.
const int LoopFrames[Joueur::ActionCount] = {0, 1, -1, -1, 0, -1, 0, 0, -1, -1, 0, -1,
                                             -1, -1, 0, -1, -1, 0, 0, -1, -1, 0, -1, 0};

// Sword stroke: hero shift per frame when facing left (negated) or right.
const int SwingShift[5] = {2, 4, 5, 4, 3};

// Stroke attack rectangles (x, y, w, h) by facing and frame: short swords
// (levels below 4) and long ones.
const int ShortSwing[4][5][4] = {
    {{9, 7, 14, 6}, {9, -6, 14, 18}, {0, -8, 16, 16}, {-4, -6, 14, 14}, {-12, -6, 14, 22}},
    {{-5, 12, 12, 6}, {-6, 12, 14, 14}, {0, 21, 16, 12}, {9, 17, 15, 14}, {16, 15, 12, 14}},
    {{-2, 1, 6, 12}, {-10, 0, 12, 14}, {-13, 0, 16, 16}, {-12, 13, 14, 10}, {-7, 16, 14, 18}},
    {{12, 1, 6, 12}, {14, 0, 12, 14}, {13, 0, 16, 16}, {14, 13, 14, 10}, {9, 16, 14, 18}}};
// Used from sword level 4 up, while the larger 20 pixel picture starts at level 5. A level 4
// stroke therefore pairs these rectangles with the 14 pixel pictures.
const int LongSwing[4][5][4] = {
    {{9, 6, 16, 7}, {3, -13, 22, 24}, {0, -14, 16, 24}, {-14, -6, 24, 16}, {-14, -6, 16, 22}},
    {{-7, 14, 14, 8}, {-5, 14, 14, 21}, {0, 20, 16, 19}, {9, 17, 15, 16}, {16, 15, 14, 13}},
    {{-3, -1, 8, 14}, {-14, 0, 18, 14}, {-20, 0, 24, 20}, {-14, 12, 16, 18}, {-7, 16, 14, 19}},
    {{11, -1, 8, 14}, {12, 0, 18, 14}, {12, 0, 24, 20}, {14, 12, 16, 18}, {7, 16, 14, 19}}};

// Where the stroke picture is drawn, by picture side (14, 20), facing and frame.
const int SwordPicture14[4][5][2] = {{{11, 7}, {8, -6}, {0, -8}, {-4, -6}, {-12, 1}},
                                     {{-5, 12}, {-6, 12}, {9, 21}, {10, 17}, {16, 15}},
                                     {{-4, 1}, {-14, 0}, {-18, 13}, {-16, 16}, {-10, 21}},
                                     {{17, 1}, {19, 0}, {21, 13}, {20, 16}, {12, 21}}};
const int SwordPicture20[4][5][2] = {{{13, 6}, {3, -13}, {0, -15}, {-14, -6}, {-14, 2}},
                                     {{-7, 14}, {-5, 19}, {9, 20}, {14, 17}, {16, 15}},
                                     {{-5, -1}, {-18, 1}, {-25, 12}, {-18, 16}, {-10, 21}},
                                     {{17, -1}, {19, 1}, {21, 12}, {20, 16}, {12, 21}}};

// The sword held out while charging: offset by facing.
const int HeldSword[4][2] = {{4, -2}, {8, 19}, {-8, 14}, {12, 14}};

// Rod and hammer offsets by facing and k (0 at frame 0, 1 at 1..2, 2 at 3..4).
const int RodOffset[4][3][2] = {{{-2, -5}, {-2, -2}, {-2, 2}},
                                {{10, -3}, {10, 10}, {9, 20}},
                                {{0, -1}, {-8, 4}, {-10, 14}},
                                {{8, -1}, {13, 4}, {12, 14}}};

// The bow: first picture at frame 0, second after, by facing.
const int BowOffset[4][2][2] = {{{-2, 7}, {-5, 10}}, {{10, 10}, {2, 15}}, {{-1, 11}, {-3, 7}}, {{4, 11}, {12, 7}}};

// Treasures held up: text id, source rectangle in the objects sheet, offset.
struct Treasure {
    int id, sx, sy, w, h, dx, dy;
};
// Offsets count from the hero's top-left corner, so a negative dy lifts the object above his head.
// For id 102 draw replaces sy with a value worked out from the zone.
const Treasure Treasures[] = {
    {1, 16, 75, 8, 10, 4, -8},     {2, 9, 72, 6, 13, 11, -11},    {3, 80, 0, 16, 16, 6, -14},
    {33, 24, 69, 16, 16, 6, -14},  {67, 48, 0, 16, 16, 6, -14},   {68, 96, 0, 16, 16, 6, -14},
    {69, 16, 0, 16, 16, 6, -14},   {70, 32, 0, 16, 16, 6, -14},   {71, 112, 17, 16, 16, 6, -14},
    {72, 112, 0, 16, 16, 6, -14},  {80, 112, 34, 16, 16, 6, -14}, {81, 128, 0, 16, 16, 6, -14},
    {82, 128, 17, 16, 16, 6, -14}, {83, 128, 34, 16, 16, 6, -14}, {84, 144, 0, 16, 16, 6, -14},
    {85, 144, 17, 16, 16, 6, -14}, {86, 0, 69, 8, 16, 10, -14},   {97, 166, 26, 26, 25, -5, -23},
    {98, 176, 0, 16, 16, 6, -14},  {102, 192, 0, 16, 16, 6, -14}, {109, 40, 69, 16, 16, 6, -14},
    {110, 56, 69, 16, 16, 6, -14}, {111, 72, 69, 16, 16, 6, -14}, {130, 144, 34, 16, 16, 6, -14},
    {168, 136, 72, 6, 13, 11, -11}, {171, 208, 0, 16, 16, 6, -14}, {174, 164, 52, 16, 16, 6, -14},
};

// Spin attack: the path of the trail's head (offsets from the hero) for
// frames 7..26, facing down and facing up, from their telling rows; the
// frames between are interpolated. Left and right are the down path turned a
// quarter, starting where those facings start.
struct PathPoint {
    int frame, x, y;
};
// Rows must stay in rising frame order with no frame repeated: interpolate takes the first row at
// or past the wanted frame and divides by the gap to the row before it.
const PathPoint SpinDown[] = {{7, 17, -6},  {8, 22, 0},    {9, 23, 7},   {10, 22, 15}, {12, 12, 27},
                              {14, -2, 28}, {16, -14, 18}, {18, -14, 3}, {20, -4, -9}, {22, 10, -11},
                              {24, 22, -1}, {26, 23, 14}};
const PathPoint SpinUp[] = {{7, -5, 27}, {10, -15, 7}, {14, 6, -11}, {18, 23, 11}, {22, 2, 29}, {26, -16, 7}};

// Linear interpolation between the two rows around a frame, held at the first or last row outside
// their range. For frame 11 of SpinDown the rows are 10 (22, 15) and 12 (12, 27), so span is 2, t
// is 1 and the result is (17, 21).
template <size_t N>
void interpolate(const PathPoint (&rows)[N], int frame, int& x, int& y) {
    if (frame <= rows[0].frame) {
        x = rows[0].x;
        y = rows[0].y;
        return;
    }
    for (size_t i = 1; i < N; i++) {
        if (frame <= rows[i].frame) {
            const PathPoint& a = rows[i - 1];
            const PathPoint& b = rows[i];
            const int span = b.frame - a.frame, t = frame - a.frame;
            // Multiplying before dividing keeps the fraction that t / span would lose in integers.
            // The division truncates toward zero, and t equal to span gives exactly the later row.
            x = a.x + (b.x - a.x) * t / span;
            y = a.y + (b.y - a.y) * t / span;
            return;
        }
    }
    x = rows[N - 1].x;
    y = rows[N - 1].y;
}

// Where the head of the spin's trail is at `frame` (7..26) for a facing.
void spinHead(int direction, int frame, int& x, int& y) {
    if (direction == 0) {
        interpolate(SpinUp, frame, x, y);
        return;
    }
    interpolate(SpinDown, frame, x, y);
    if (direction == 1) return;
    // A quarter turn about the hero's middle (6, 10), pinned to the start.
    int rx = x - 6, ry = y - 10;
    // The path's first point, relative to the same middle, is (11, -16). Subtracting its turned
    // image below makes frame 7 land exactly on the fixed start of the left or right facing.
    int sx0 = SpinDown[0].x - 6, sy0 = SpinDown[0].y - 10;
    int tx, ty, t0x, t0y;
    if (direction == 2) {
        // Clockwise on screen, since y grows downward. The turned start is (16, 11); frame 10 at
        // (22, 15) gives rx 16, ry 5, turned (-5, 16), and so ends at (-1, 24).
        tx = -ry, ty = rx, t0x = -sy0, t0y = sx0;
        x = 20 + (tx - t0x);
        y = 19 + (ty - t0y);
    } else {
        // The opposite quarter turn, with the turned start at (-16, -11). Frame 10 becomes (5,
        // -16) and ends at (8, -6).
        tx = ry, ty = -rx, t0x = sy0, t0y = -sx0;
        x = -13 + (tx - t0x);
        y = -1 + (ty - t0y);
    }
}

// A flash in front of the hero (frames 0..6): the middle of the flash.
const int SpinFront[4][2] = {{8, -6}, {8, 30}, {-8, 14}, {24, 14}};

// Pieces of the spin sheet: (x, y, side).
struct Piece {
    int sx, sy, side;
};
const Piece Star8[2] = {{0, 8, 8}, {10, 14, 8}};
const Piece Glint7[2] = {{18, 14, 7}, {25, 14, 7}};
const Piece Glint5[2] = {{0, 16, 5}, {5, 16, 5}};
const Piece Point1 = {33, 15, 1};
const Piece Flash14[3] = {{8, 0, 14}, {22, 0, 14}, {52, 0, 14}};
const Piece Flash16 = {36, 0, 16};

// The square the hammer strikes, by facing.
const int HammerSquare[4][2] = {{0, -8}, {0, 24}, {-16, 8}, {16, 8}};

}  // namespace

void Joueur::blit(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int dx, int dy) {
    // A missing surface simply draws nothing, so the pose code needs no checks of its own. Sizes
    // are tested before the casts, because a negative one would turn into a huge Uint16.
    if (!src || !dst || w <= 0 || h <= 0) return;
    SDL_Rect s = {(Sint16)sx, (Sint16)sy, (Uint16)w, (Uint16)h};
    SDL_Rect d = {(Sint16)dx, (Sint16)dy, 0, 0};
    Plateforme::blitSurface(src, &s, dst, &d);
}

// A refused request returns before anything is changed, so the current action and its frame carry
// on. An accepted one resets the frame range, then applies the entry effects, some of which call
// setAction again to fall back to Stand.
void Joueur::setAction(int newAction) {
    if (newAction < 0 || newAction >= ActionCount) return;
    // Items 9 to 11 are the three bottles, stored at indexes 0 to 2.
    if (newAction == Drink && selectedItem >= 9 && selectedItem <= 11) {
        const int content = bottles[selectedItem - 9];
        const bool lifeFull = life == lifeMax, magicFull = magic == magicMax;
        // Content 2 restores life, 3 magic and 4 both, so 4 is refused only when both are full.
        // Contents below 2 are not refused: the drinking pose plays and refills nothing.
        if ((content == 2 && lifeFull) || (content == 3 && magicFull) || (content == 4 && lifeFull && magicFull)) {
            if (partie)
                partie->openText(160, true, true, Partie::TextBoxX, Partie::TextBoxY, Partie::TextBoxW,
                                 Partie::TextBoxH);
            return;
        }
    }
    if ((newAction == Swing || newAction == Spin) && swordLevel == 0) return;

    action = newAction;
    lastFrame = LastFrames[action];
    // The charging pose has fewer walking rows: draw uses (frame + 1) / 2, so a last frame of 8
    // stops at row 4 where the plain walk goes on to row 8.
    if (action == Walk && charge != 0) lastFrame = 8;
    loopFrame = LoopFrames[action];
    frame = loopFrame < 0 ? 0 : loopFrame;

    Audio* audio = partie ? partie->getAudio() : nullptr;
    if (action != Walk) pushTimer = 0;
    // Plain walking means empty hands, so whatever was held is forgotten here without creating a
    // projectile. Walking with a load is CarryWalk.
    if (action == Walk) carried = 0;
    if (action == Drown || action == SwimStand || action == Hurt || action == Fall) dropCarried();
    // Starts the count that animationStep raises by one per step and clears on reaching 40.
    if (action == Drown || action == Hurt || action == Fall) hurtTimer = 1;
    if (action == Drown || action == SwimStand || action == Strain || action == Lift || action == Hurt ||
        action == Push || action == Fall || action == Dead)
        charge = 0;
    // Being hurt ends the rabbit form. The flag is cleared here so that the Hurt pose and what
    // follows use the hero's own pictures.
    if (action == Hurt && rabbit) {
        if (partie) partie->addProjectile(16, direction, x - 6, y - 1, 0);
        rabbit = false;
    }
    if (action == Throw) {
        if (audio) audio->playSound(35);
        // The projectile kind is the carried kind plus 20, so carrying 3 throws kind 23. Clearing
        // carried stops draw from still showing the object over his head.
        if (carried != 0) {
            if (partie) partie->addProjectile(carried + 20, direction, x, y, 8);
            carried = 0;
        }
    }
    if (action == Hookshot) {
        if (audio) audio->playSound(26);
        if (partie) partie->addProjectile(3, direction, x + 2, y + 10 + (direction == 0 ? 4 : 0), 8);
    }
    // Placing a bomb has no pose of its own: the nested setAction(Stand) takes effect at once, and
    // the Lantern test below then sees Stand.
    if (action == PlaceBomb) {
        if (audio) audio->playSound(27);
        if (partie) partie->addProjectile(4, direction, x, y + 8, 0);
        setBombs(bombs - 1);
        setAction(Stand);
    }
    if (action == Lantern) {
        // The flame costs 2 magic, paid on lighting. With less, the action falls back to Stand
        // with no sound and no flame.
        if (magic >= 2) {
            static const int flame[4][2] = {{0, -11}, {0, 21}, {-16, 5}, {16, 5}};
            if (audio) audio->playSound(29);
            if (partie) partie->addProjectile(7, direction, x + flame[direction & 3][0], y + flame[direction & 3][1], 0);
            setMagic(magic - 2);
        } else {
            setAction(Stand);
        }
    }
}

bool Joueur::hasProjectile(int kind) const {
    const Projectile* head = partie ? partie->getProjectileList() : nullptr;
    // The walk starts after the head, so the head node itself is not tested. An empty or absent
    // list gives false.
    for (const Projectile* p = head ? head->getNext() : nullptr; p; p = p->getNext())
        if (p->getType() == kind && p->getActive()) return true;
    return false;
}

void Joueur::startCharge() {
    // The value 1 starts the count; animationStep raises it to 21, where it rests. Zero means no
    // charge, and without a sword the charge cannot start.
    if (swordLevel > 0) charge = 1;
}

void Joueur::clearCharge() { charge = 0; }

// Drawing comes before the animation step, so the attacks made inside draw belong to the frame on
// screen. While the game is frozen the hero is still drawn, but his animation stands still.
void Joueur::update(SDL_Surface* screen) {
    slideOnIce();
    if (suspended) return;
    draw(screen);
    const bool frozen = partie && partie->isFrozen();
    // Steps come more than 40 ms apart, except in a spin, which advances on every update.
    if (!frozen && (Plateforme::ticks() - animClock > 40 || action == Spin)) animationStep();
    // The hookshot and the lantern last as long as their hook or flame; one
    // that is gone (a room or zone emptied the list) gives the hero back.
    if (!frozen && (action == Hookshot || action == Lantern) &&
        !hasProjectile(action == Hookshot ? Projectile::Hook : Projectile::Flame))
        setAction(Stand);
    // Keeps the last position held while standing or walking; during other actions, such as
    // swimming or falling, the earlier one is left in place.
    if (action == Stand || action == Walk) {
        lastX = x;
        lastY = y;
    }
}

// Runs when a play-once action has gone past its last frame and frame is -1. A case that starts a
// new action makes frame valid again, and animationStep then skips its return to Stand.
void Joueur::actionEnded() {
    Audio* audio = partie ? partie->getAudio() : nullptr;
    switch (action) {
        case Shoot:
            // The arrow leaves when the pose is over, not when it starts. With no arrows the pose
            // has still been played, but nothing is fired.
            if (arrows > 0) {
                static const int origin[4][2] = {{0, 18}, {2, 7}, {-4, 7}, {4, 7}};
                if (audio) audio->playSound(25);
                if (partie)
                    partie->addProjectile(items[0] == 5 ? 2 : 1, direction, x + origin[direction & 3][0],
                                          y + origin[direction & 3][1], 8);
                arrows -= 1;
            }
            break;
        case FireRod:
        case IceRod:
            // A rod shot costs 4 magic, and the test guarantees that much, so the direct
            // subtraction cannot go below zero.
            if (magic > 3) {
                if (audio) audio->playSound(28);
                if (partie) partie->addProjectile(action == FireRod ? 5 : 6, direction, x, y + 8, 8);
                magic -= 4;
            }
            break;
        case Drown: drownEnded(); break;
        case Fall: fallEnded(); break;
        case Lift: setAction(CarryStand); break;
        default: break;
    }
}

// Called once per animation step, after frame has moved, so each test fires once as the action
// passes that frame however often the pose is redrawn.
void Joueur::frameEffects() {
    Audio* audio = partie ? partie->getAudio() : nullptr;
    if (action == Swing && frame == 1 && audio) audio->playSound(22);
    if (action == Hammer && frame == 4 && audio) audio->playSound(30);
    if (action == Spin && frame == 10 && audio) audio->playSound(24);
    // The result of lift becomes the carried kind; 0 leaves the hands empty.
    if (action == Lift && frame == 4 && partie) carried = partie->lift();
    // The drink only sets the amounts owed. animationStep then pays them out one unit per step,
    // which lets the gauges fill gradually.
    if (action == Drink && frame == 6 && selectedItem >= 9 && selectedItem <= 11) {
        // A reference, so setting it to 1 below changes the bottle itself. It must come last,
        // since both refill tests read the old content.
        int& content = bottles[selectedItem - 9];
        if (content == 2 || content == 4) lifeToAdd = lifeMax - life;
        if (content == 3 || content == 4) {
            magicToAdd = magicMax - magic;
            if (magicToAdd > 0 && audio) audio->playSound(37);
        }
        if (content >= 2) content = 1;
    }
    // The crate is pushed from a point just in front of the hero, and the action is cut short here
    // instead of running to its last frame.
    if (action == Push && frame == 14) {
        static const int front[4][2] = {{8, 0}, {8, 32}, {-8, 16}, {24, 16}};
        if (partie) partie->pushCaisse(x + front[direction & 3][0], y + front[direction & 3][1], direction);
        pushTimer = 0;
        setAction(Stand);
    }
}

void Joueur::animationStep() {
    animClock = Plateforme::ticks();
    // Recomputed on each step because a charge can begin or end in mid-walk. If one begins at
    // frame 12, the next step gives 13, which is past 8, and the cycle restarts at loopFrame.
    if (action == Walk) lastFrame = charge != 0 ? 8 : 16;
    frame += 1;
    if (frame > lastFrame) frame = loopFrame;
    if (frame < 0) actionEnded();
    // Tested again on purpose: actionEnded may have started another action, as Lift does with
    // CarryStand, and that one must not be replaced by Stand.
    if (frame < 0) {
        setAction(Stand);
        // The 16 by 16 square from y + 8 covers the lower part of the 24 pixel high hero. It is
        // tested here because an action may have ended with him over deep water.
        if (partie && partie->isAllDeepWater(x, y + 8, 16, 16)) {
            splashed = false;
            enterDeepWater();
        }
        // Placed last so that death wins over Stand and over entering the water.
        if (life <= 0) setAction(Dead);
    }
    frameEffects();
    // The charge is held still during the stroke itself. It stops at 21, so the value 20, with its
    // sound and its star in draw, lasts a single step.
    if (charge > 0 && charge <= 20 && action != Swing) {
        charge += 1;
        Audio* audio = partie ? partie->getAudio() : nullptr;
        if (charge == 20 && audio) audio->playSound(23);
    }
    // Zero means he is not leaning on anything. Once started elsewhere, the count must reach 10
    // before the push begins, and setAction(Push) then clears it.
    if (pushTimer != 0) {
        pushTimer += 1;
        if (pushTimer >= 10) setAction(Push);
    }
    if (hurtTimer > 0) {
        hurtTimer += 1;
        if (hurtTimer >= 40) hurtTimer = 0;
    }
    Audio* audio = partie ? partie->getAudio() : nullptr;
    // Nothing is paid out at zero life, so a pending refill cannot revive a dead hero.
    if (lifeToAdd > 0 && life > 0) {
        lifeToAdd -= 1;
        // The sound marks every second unit, when an odd life becomes even, as in 5 to 6. It reads
        // the old value, so it must stay before setLife.
        if ((life % 2) == 1 && life < lifeMax && audio) audio->playSound(15);
        setLife(life + 1);
    }
    if (magicToAdd > 0 && life > 0) {
        setMagic(magic + 1);
        magicToAdd -= 1;
    }
    // The sign gives the direction: a positive amount is earned and a negative one is spent, one
    // coin per step until it reaches zero.
    if (coinsToAdd > 0) {
        setCoins(coins + 1);
        coinsToAdd -= 1;
    } else if (coinsToAdd < 0) {
        setCoins(coins - 1);
        coinsToAdd += 1;
    }
}

// --- Drawing ---

void Joueur::drawShield(SDL_Surface* screen, int hx, int hy, int row, bool afterBody) {
    if (!shield || rabbit) return;
    // Callers ask twice, before and after drawing the body, and one of the two calls draws. Facing
    // down the shield lies over the body; in the other directions the body is drawn over it.
    if (direction == 1) {
        if (!afterBody) return;
        // Follows the bob of the walking pictures: at row 3 the shield sits at hy + 11 instead of
        // hy + 14.
        int raise = 0;
        if (row == 2 || row == 6) raise = 1;
        if (row == 3 || row == 7) raise = 3;
        if (row == 4 || row == 8) raise = 2;
        shield->draw(screen, 8, 0, 8, 10, hx, hy + 14 - raise);
        return;
    }
    if (afterBody) return;
    if (direction == 0) {
        int raise = (row == 1 || row == 5) ? 1 : ((row == 2 || row == 7) ? 2 : 0);
        shield->draw(screen, 0, 0, 8, 10, hx + 9, hy + 9 - raise);
    } else {
        int raise = (row == 1 || row == 3 || row == 5 || row == 7) ? 1 : ((row == 2 || row == 6) ? 2 : 0);
        if (direction == 2)
            shield->draw(screen, 16, 0, 4, 10, hx - 3, hy + 8 - raise);
        else
            shield->draw(screen, 20, 0, 4, 10, hx + 15, hy + 8 - raise);
    }
}

void Joueur::drawPlain(SDL_Surface* screen, int sx, int sy, int row) {
    if (rabbit) {
        // Folds the eight walking rows onto two rabbit pictures: rows 1, 2, 5 and 6 give 1, rows
        // 3, 4, 7 and 8 give 2, and standing gives 0.
        int r = row == 0 ? 0 : 1 + (((row - 1) / 2) % 2);
        blit(sprite, 352 + 16 * direction, 120 + 24 * r, 16, 24, screen, sx, sy);
        return;
    }
    drawShield(screen, sx, sy, row, false);
    blit(sprite, 16 * direction, 24 * row, 16, 24, screen, sx, sy);
    drawShield(screen, sx, sy, row, true);
}

// Draws one piece of the spin sheet centred on (cx, cy) from the hero and
// makes it an attack of kind 1.
void Joueur::spinPiece(SDL_Surface* screen, int sx, int sy, int px, int py, int w, int h, int srcX, int srcY,
                       bool strike) {
    // px and py are already the top-left corner of the piece, as drawSpinPieces takes off half the
    // side beforehand.
    blit(spinImage, srcX, srcY, w, h, screen, sx + px, sy + py);
    // The picture uses screen coordinates and the attack world ones, with the same offset, so what
    // is seen is what strikes. The strength is twice the sword level.
    if (strike && partie) partie->attack(x + px, y + py, w, h, 1, 2 * swordLevel, direction);
}

// Three stages: a flash in front of the hero up to frame 6, a star with its trail circling him
// until frame 26, then a fading end at the last point of the path.
void Joueur::drawSpinPieces(SDL_Surface* screen, int sx, int sy, bool strike) {
    const int d = direction & 3;
    const int f = frame;
    auto piece = [&](const Piece& p, int cx, int cy) {
        spinPiece(screen, sx, sy, cx - p.side / 2, cy - p.side / 2, p.side, p.side, p.sx, p.sy, strike);
    };
    if (f <= 6) {
        const int cx = SpinFront[d][0], cy = SpinFront[d][1];
        if (f == 0) piece(Glint5[0], cx, cy);
        if (f == 1 || f == 2) piece(Point1, cx, cy);
        if (f >= 3 && f <= 5) piece(Flash14[f - 3], cx, cy);
        if (f == 6) piece(Flash16, cx, cy);
        return;
    }
    int hx, hy;
    if (f <= 26) {
        // The head and the pieces that follow it, each a frame behind.
        spinHead(d, f, hx, hy);
        // The path gives the corner of the 8 pixel star, so adding 4 gives the centre that piece
        // expects. The lowest bit of the frame alternates the two pictures, which makes it
        // twinkle.
        piece(Star8[f & 1], hx + 4, hy + 4);
        // Each follower joins when its delayed frame reaches 7, the start of the path: at frame 8
        // the first one reads f - 1 = 7, at 9 the second reads 7, at 10 the third.
        if (f >= 8) {
            spinHead(d, f - 1, hx, hy);
            piece(Glint7[f & 1], hx + 4, hy + 4);
        }
        if (f >= 9) {
            spinHead(d, f - 2, hx, hy);
            piece(Glint5[f & 1], hx + 4, hy + 4);
        }
        if (f >= 10) {
            spinHead(d, f - 3, hx, hy);
            piece(Point1, hx + 4, hy + 4);
        }
        return;
    }
    spinHead(d, 26, hx, hy);
    // Drawn with blit rather than piece so that the star does not also strike with its own square.
    // The attack is a column 32 high, reaching 12 pixels above and below the 8 pixel star.
    if (f == 27) {
        blit(spinImage, Star8[1].sx, Star8[1].sy, 8, 8, screen, sx + hx, sy + hy);
        if (strike && partie) partie->attack(x + hx, y + hy - 12, 8, 32, 1, 2 * swordLevel, direction);
        return;
    }
    // Frames 28, 29 and 30 show pieces of side 14, 8 and 5, so the trail shrinks away.
    static const Piece* fading[3] = {&Flash14[0], &Star8[0], &Glint5[0]};
    piece(*fading[(f - 28) % 3], hx + 4, hy + 4);
}

// Draws the pose at world position minus camera, and also delivers the attacks of the sword, spin
// and hammer. These are repeated on each drawing of a striking frame, not once per animation step,
// and are held back while the game is frozen.
void Joueur::draw(SDL_Surface* screen) {
    const int camX = partie ? partie->getCamera(0) : 0;
    const int camY = partie ? partie->getCamera(1) : 0;
    const int sx = x - camX, sy = y - camY;
    const int d = direction & 3;
    const bool frozen = partie && partie->isFrozen();
    const int k = frame <= 0 ? 0 : (frame <= 2 ? 1 : 2);

    switch (action) {
        case Stand:
        case Walk: {
            // Two frames share a picture: 0 gives row 0, 1 and 2 give row 1, and 15 and 16 give
            // row 8.
            const int row = (frame + 1) / 2;
            if (charge != 0 && !rabbit) {
                blit(sprite, 128 + 16 * d, 24 * row, 16, 24, screen, sx, sy);
                const int lower = row != 0 ? 1 : 0;
                const int hw = d < 2 ? 8 : 12, hh = d < 2 ? 12 : 8;
                const int ox = HeldSword[d][0], oy = HeldSword[d][1] + lower;
                blit(swordImage, 14 * d, 70, hw, hh, screen, sx + ox, sy + oy);
                // The held sword strikes too, and an attack that reports true costs the hero his
                // charge.
                if (!frozen && partie && partie->attack(x + ox, y + oy, hw, hh, 0, swordLevel, direction))
                    charge = 0;
                // The tip of the held sword, and the glitter closing in on it.
                static const int tip[4][2] = {{4, 0}, {4, 11}, {0, 4}, {11, 4}};
                const int tx = sx + ox + tip[d][0], ty = sy + oy + tip[d][1];
                if (charge > 0 && charge <= 19) {
                    // The distance of the two glints from the tip shrinks as the charge grows: 9
                    // pixels at charge 1, 5 at 10 and 0 at 19.
                    const int far = (20 - charge) / 2;
                    blit(spinImage, Glint7[0].sx, Glint7[0].sy, 7, 7, screen, tx - 3 - far, ty - 3 - far);
                    blit(spinImage, Glint5[0].sx, Glint5[0].sy, 5, 5, screen, tx - 2 + far, ty - 2 + far);
                } else if (charge == 20) {
                    blit(spinImage, Star8[0].sx, Star8[0].sy, 8, 8, screen, tx - 4, ty - 4);
                }
            } else if (shownTreasure != 0 && carried == 0 && !rabbit) {
                // These ids use another pose, drawn without the shield.
                const bool small = shownTreasure == 1 || shownTreasure == 97 || shownTreasure == 104;
                blit(sprite, 256, small ? 24 : 48, 16, 24, screen, sx, sy);
                if (!small && shield) shield->draw(screen, 16, 0, 4, 10, sx, sy + 12);
                for (const Treasure& t : Treasures) {
                    if (t.id != shownTreasure) continue;
                    int tsy = t.sy;
                    // The pictures of this treasure are stacked 17 pixels apart by zone: zone 24
                    // takes row 0 and zone 25 takes 17.
                    if (t.id == 102 && partie) tsy = 17 * (partie->getZone() - 24);
                    if (partie) blit(partie->getObjectsImage(), t.sx, tsy, t.w, t.h, screen, sx + t.dx, sy + t.dy);
                }
            } else {
                drawPlain(screen, sx, sy, row);
            }
            break;
        }
        case SwimStand:
        case SwimMove: {
            static const int rows[4] = {0, 1, 2, 1};
            // The strokes go back and forth through three pictures, 5, 6, 7, 6, with three frames
            // on each.
            const int r = 5 + rows[(frame / 3) & 3];
            if (d == 0) blit(sprite, 192, 24 * r, 16, 24, screen, sx, sy);
            if (d == 1) blit(sprite, 208, 24 * r, 16, 24, screen, sx, sy);
            if (d == 2) blit(sprite, 224, 24 * r, 24, 24, screen, sx - 1, sy);
            if (d == 3) blit(sprite, 248, 24 * r, 24, 24, screen, sx - 7, sy);
            break;
        }
        case Push: {
            static const int off[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
            blit(sprite, 352 + 16 * d, 24 * (frame / 3), 16, 24, screen, sx + off[d][0], sy + off[d][1]);
            break;
        }
        case Swing: {
            // Keeps the index within the five columns of the stroke tables.
            const int f = frame < 0 ? 0 : (frame > 4 ? 4 : frame);
            const int shift = d == 2 ? -SwingShift[f] : (d == 3 ? SwingShift[f] : 0);
            const bool longSword = swordLevel >= 4;
            const int side = swordLevel >= 5 ? 20 : 14;
            // A pointer to the per-facing tables, so the same indexing by facing and frame serves
            // both sword sizes.
            const int(*pic)[5][2] = side == 20 ? SwordPicture20 : SwordPicture14;
            if (d == 0) drawShield(screen, sx - 4, sy, 0, false);
            blit(sprite, 64 + 16 * d, 24 * f, 16, 24, screen, sx + shift, sy);
            if (d == 1) drawShield(screen, sx + 4, sy, 0, true);
            blit(swordImage, side * d, side * f, side, side, screen, sx + pic[d][f][0], sy + pic[d][f][1]);
            const int* r = longSword ? LongSwing[d][f] : ShortSwing[d][f];
            if (!frozen && partie) partie->attack(x + r[0], y + r[1], r[2], r[3], 0, swordLevel, direction);
            break;
        }
        case Spin: {
            // turn lists the facings in the order of the spin, and turnIndex is its inverse: the
            // place of a facing in that order.
            static const int turn[4] = {0, 3, 1, 2};  // up, right, down, left
            static const int turnIndex[4] = {0, 2, 3, 1};
            if (frame <= 26) {
                // He turns a quarter every 7 frames, starting from his own facing. Facing down, he
                // shows down at 0 to 6, left from 7, up from 14 and right from 21, then faces down
                // again from 27.
                const int facing = turn[(turnIndex[d] + frame / 7) & 3];
                blit(sprite, 64 + 16 * facing, 24 * (5 + (frame / 2) % 3), 16, 24, screen, sx, sy);
                const int side = swordLevel >= 5 ? 20 : 14;
                const int(*pic)[5][2] = side == 20 ? SwordPicture20 : SwordPicture14;
                // The sword stays at the middle picture of the stroke, frame 2, and just follows
                // the current facing.
                blit(swordImage, side * facing, side * 2, side, side, screen, sx + pic[facing][2][0],
                     sy + pic[facing][2][1]);
            } else {
                drawPlain(screen, sx, sy, 0);
            }
            drawSpinPieces(screen, sx, sy, !frozen);
            break;
        }
        case Shoot: {
            const int b = frame <= 0 ? 0 : 1;
            // Drawn before the hero so that his picture covers the part of the bow behind his
            // hands.
            blit(itemsImage, 16 * d, 16 * b, 16, 16, screen, sx + BowOffset[d][b][0], sy + BowOffset[d][b][1]);
            blit(sprite, 128 + 16 * d, 24 * (5 + k), 16, 24, screen, sx, sy);
            break;
        }
        case Hookshot:
        case Lantern:
            blit(sprite, 128 + 16 * d, 192, 16, 24, screen, sx, sy);
            if (action == Hookshot) {
                if (d == 1) blit(itemsImage, 56, 74, 4, 8, screen, sx + 6, sy + 17);
                if (d == 2) blit(itemsImage, 56, 82, 8, 4, screen, sx - 7, sy + 14);
                if (d == 3) blit(itemsImage, 56, 86, 8, 4, screen, sx + 15, sy + 14);
            }
            break;
        case FireRod:
        case IceRod:
        case Hammer: {
            // The ice rod's pictures sit to the right of the fire rod's four facings, 4 * 14 = 56
            // pixels further. The hammer shares the columns from 0 but has its own rows.
            const int toolX = action == IceRod ? 56 + 14 * d : 14 * d;
            const int toolY = action == Hammer ? 74 + 14 * k : 32 + 14 * k;
            // Facing up, the tool is behind the hero and goes first; in the other directions it is
            // drawn over him.
            if (d == 0) blit(itemsImage, toolX, toolY, 14, 14, screen, sx + RodOffset[d][k][0], sy + RodOffset[d][k][1]);
            blit(sprite, 192 + 16 * d, 24 * k, 16, 24, screen, sx, sy);
            if (d != 0) blit(itemsImage, toolX, toolY, 14, 14, screen, sx + RodOffset[d][k][0], sy + RodOffset[d][k][1]);
            if (action == Hammer && (frame == 3 || frame == 4) && !frozen && partie)
                partie->attack(x + HammerSquare[d][0], y + HammerSquare[d][1], 16, 16, 8, 3, direction);
            break;
        }
        case Drink: {
            blit(sprite, 256, 0, 16, 24, screen, sx, sy);
            // With no bottle selected the content counts as 1, which shows the empty picture.
            const int content = selectedItem >= 9 && selectedItem <= 11 ? bottles[selectedItem - 9] : 1;
            const int by = sy + (frame <= 2 ? 13 : 12);
            // Frame 6 is also when frameEffects empties the bottle, so picture and content change
            // together.
            if (frame >= 6 || content <= 1)
                blit(itemsImage, 96, 0, 8, 7, screen, sx + 4, by);
            else
                blit(itemsImage, 96 + 8 * (frame / 3), 8 * (content - 1), 8, 7, screen, sx + 4, by);
            break;
        }
        case Hurt: blit(sprite, 64 + 16 * d, 192, 16, 24, screen, sx, sy); break;
        case Fall: blit(sprite, 216 + 22 * (frame / 3), 194, 22, 22, screen, sx - 3, sy + 5); break;
        case Dead:
            // Over deep water or a hole no body is left lying on the ground.
            if (!partie || (!partie->isAllDeepWater(x, y + 8, 16, 16) && !partie->isAllHole(x, y + 8, 16, 16)))
                blit(sprite, 192, 200, 24, 16, screen, sx - 4, sy + 8);
            break;
        case Drown: break;
        case Strain:
        case Lift:
        case CarryStand:
        case CarryWalk:
        case Throw: {
            // Pictures last three frames. The loaded walk begins one picture ahead, giving s the
            // order 1, 2, 3, 0, so the first step already shows movement.
            const int s = action == CarryWalk ? (frame / 3 + 1) % 4 : frame / 3;
            int row = 6;
            if (action == Lift) row = s;
            // Straining goes through rows 0, 1 and back to 0.
            if (action == Strain) row = s == 2 ? 0 : s;
            if (action == CarryStand) row = 2;
            if (action == CarryWalk) row = 2 + s;
            if (d < 2)
                blit(sprite, 272 + 16 * d, 24 * row, 16, 24, screen, sx, sy);
            else if (d == 2)
                blit(sprite, 304, 24 * row, 24, 24, screen, sx - (action == CarryWalk && s == 2 ? 1 : 0), sy);
            else
                blit(sprite, 328, 24 * row, 24, 24, screen, sx - 8 + (action == CarryWalk && s == 2 ? 1 : 0), sy);
            if (carried != 0) {
                int oy = 0, ox = 0;
                if (d < 2) {
                    // The load bobs with the steps, 1 pixel lower on odd pictures.
                    oy = (s % 2) == 1 ? 1 : 0;
                } else {
                    oy = (s == 1 || s == 3) ? 1 : (s == 2 ? 2 : 0);
                    ox = d == 2 ? -2 : 2;
                }
                // Carried kinds count from 1, because 0 means empty hands, so kind 1 is the first
                // row of the column.
                blit(itemsImage, 112, 16 * (carried - 1), 16, 16, screen, sx + ox, sy - 8 + oy);
            }
            break;
        }
        // An action without a case of its own shows the plain standing picture.
        default: drawPlain(screen, sx, sy, 0); break;
    }
}
