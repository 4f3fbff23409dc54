// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules of the 52 enemy types, as data: one row of values per type that
// every (re-)initialisation applies, and the few tables of what single types
// add on top (shots, zone shapes, weapon pictures, picture sequences,
// behaviour traits). Ennemi's behaviour reads these tables; a new kind of
// enemy is a new row, not a new branch.
struct EnnemiType {
    int type, life, width, height;
    int hitBox[4];
    int frames, period, mode, range, speed, damage, knock, freeze, layout;
    int flying, swimming, ghost;
    int vulnerability;         // for all sixteen attack kinds ...
    int exceptions[2][2];      // ... but these (kind, value); kind -1 = none
    int drops[3];
    int attackCount;
    int attack[3][4];
    int weak[4];
    int weapon;
    int direction;
    int picture[4];            // x, y, w, h of the picture drawn; all 0: the frame

    // The row of `type`, or null for a type without one (0, above 52).
    static const EnnemiType* find(int type);
};

// How an enemy's contact zones may hurt the hero.
enum class EnnemiContact { Always, Never, WhenAngry };

// What single types add to their row. Types without a row here take the
// defaults of `EnnemiTraits::of`.
struct EnnemiTraits {
    int type;
    bool boss;              // a dungeon guardian
    int moveFrames;         // chases only while frame < moveFrames (0: always)
    bool sleepsAgain;       // asleep again once the hero leaves; waking keeps the range
    EnnemiContact contact;
    bool vertical;          // faces only up and down
    bool itemGated;         // sword and bow hurt it only at their best (checked when the row is applied)
    const int* pictures;    // picture shown at each frame, or null: the frame itself
    int pictureCount;

    static const EnnemiTraits& of(int type);
    // The picture drawn at `frame`.
    int picture(int frame) const {
        return pictures && frame >= 0 && frame < pictureCount ? pictures[frame] : frame;
    }
};

// A shot fired on the animation step that reaches one of `frames` (a bit per
// frame), while the hero is in range.
struct EnnemiShot {
    enum Aim { Straight, Aimed };
    int type;
    unsigned frames;
    Aim aim;
    int kind;               // enemy shot kind
    int sound;
    int originDY;           // the shot leaves from this far below the centre
    bool burst;             // kind and sound chosen by the burst rule of the guardian

    // The shot of `type` at `frame`, or null.
    static const EnnemiShot* at(int type, int frame);
};

// A zone re-shaped when the enemy turns, from its direction and frame. Each
// of x, y, w, h is base + perFrame * frame, or kept when base is Keep.
struct EnnemiShape {
    static const int Keep = -32768;
    static const int AnyDirection = -1;
    static const int AnyFrame = -1;
    int type;
    int zone;               // 0 the hit box, 1..3 the attack zones
    int direction;          // or AnyDirection
    int everyN;             // frame matched modulo everyN when non-zero
    int atFrame;            // or AnyFrame
    int value[4][2];        // x, y, w, h: {base, perFrame}

    // Calls f(shape) for every row of `type` that applies to (direction, frame).
    template <class F>
    static void forEach(int type, int direction, int frame, F f);
    // The rows of `type` (listed together in the table).
    static const EnnemiShape* rows(int type, int& count);
    bool applies(int t, int d, int fr) const {
        if (type != t || (direction != AnyDirection && direction != d)) return false;
        if (atFrame == AnyFrame) return true;
        return everyN ? fr % everyN == atFrame : fr == atFrame;
    }
};

template <class F>
void EnnemiShape::forEach(int type, int direction, int frame, F f) {
    int count = 0;
    const EnnemiShape* all = rows(type, count);
    for (int i = 0; i < count; i++)
        if (all[i].applies(type, direction, frame)) f(all[i]);
}

// The poses of a guardian: rows of its sheet below the walking pictures,
// holding one picture per walking picture (sheets of one row) or per
// direction (sheets with a column per direction). The hurt pictures show
// while it blinks after a wound; the attack pictures while the hero is
// within `reach` pixels of its hit box.
struct EnnemiPose {
    int type;
    int attackRow;          // -1: no attack pose
    int hurtRow;            // -1: no hurt pose
    int reach;

    static const EnnemiPose* of(int type);
};

// Where the weapon picture is cut from the enemy's own sheet, by direction
// (up, down, left, right); it has the size of the second attack zone.
struct EnnemiWeapon {
    int type;
    int source[4][2];

    static const EnnemiWeapon* of(int type);
};
