// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/Capture.h"

#include <png.h>
#include <cstdio>
#include <vector>

#include "audio/Audio.h"
#include "entities/Caisse.h"
#include "entities/Ennemi.h"
#include "entities/Objet.h"
#include "entities/Pnj.h"
#include "entities/Projectile.h"
#include "entities/Snipe.h"
#include "game/Partie.h"
#include "overlays/Inventaire.h"
#include "overlays/Jauges.h"
#include "overlays/Plan.h"
#include "player/Joueur.h"
#include "screens/Bestiaire.h"
#include "shell/Jeu.h"
#include "shell/Manette.h"
#include "shell/Plateforme.h"
#include "text/Dialogue.h"
#include "world/Terrain.h"

// Exports a moment of the running game in two forms: the pixels of a surface as a PNG through
// libpng, and the game's values as JSON text printed piece by piece. Both functions replace the
// target file, return false when it cannot be opened, and otherwise end on the result of closing
// it. The JSON is built in a fixed order, with each piece printing the commas and brackets that
// the next one relies on, so members cannot be moved without checking their neighbours.
bool writePng(SDL_Surface* surface, const std::string& path) {
    if (!surface) return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // With null handlers libpng uses its own error routine, which jumps to the setjmp point below
    // instead of returning an error code.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        // Reached with png null, or with png made but info not, so the info slot is passed only
        // when it holds something to free.
        png_destroy_write_struct(&png, info ? &info : nullptr);
        std::fclose(f);
        return false;
    }
    const int w = surface->w, h = surface->h;
    // Three bytes per pixel, reused for each row. The vector is built before setjmp so that a jump
    // back from libpng does not skip its destructor; the early return there still frees it.
    std::vector<png_byte> row(static_cast<size_t>(w) * 3);
    // Returns 0 when first called. An error in a later libpng call lands here again with a nonzero
    // value, so this must stay ahead of the calls that write.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, 6);
    // Eight bits per channel and plain RGB must agree with the three bytes per pixel in the row
    // buffer. The header has to be set before png_write_info sends it.
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // For surfaces that need locking, SDL makes the pixels pointer valid only between lock and
    // unlock, so the whole reading loop sits inside.
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    const int bpp = surface->format->BytesPerPixel;
    for (int y = 0; y < h; y++) {
        // Rows are found by pitch, not by width times pixel size, because SDL may pad them: 101
        // pixels of 3 bytes fill 303 bytes, but the pitch can be 304.
        const Uint8* src = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < w; x++) {
            Uint32 pixel = 0;
            const Uint8* p = src + x * bpp;
            // Gathers the raw pixel value according to its size in bytes. A one-byte pixel is a
            // palette index, and a three-byte one is put together with its first byte lowest.
            switch (bpp) {
            case 1: pixel = *p; break;
            case 2: pixel = *reinterpret_cast<const Uint16*>(p); break;
            case 3: pixel = p[0] | (p[1] << 8) | (p[2] << 16); break;
            default: pixel = *reinterpret_cast<const Uint32*>(p); break;
            }
            Uint8 r, g, b;
            // SDL resolves the palette or the channel masks and widens each channel to 8 bits, so
            // the output layout does not depend on the display's format.
            SDL_GetRGB(pixel, surface->format, &r, &g, &b);
            row[x * 3] = r;
            row[x * 3 + 1] = g;
            row[x * 3 + 2] = b;
        }
        png_write_row(png, row.data());
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    // Ends the PNG stream and has to follow the last row; the structures can be freed only
    // afterwards.
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only now, so a full disk can show up first as a failed
    // close.
    return std::fclose(f) == 0;
}

namespace {

// Every member of an enemy list after its head, in list order.
void writeEnemies(std::FILE* f, const char* name, const Ennemi* head) {
    std::fprintf(f, "  \"%s\": [", name);
    // Counts the entries written, so that each one but the first is preceded by a comma.
    int n = 0;
    // The head is only an anchor and is not written. A null head or a lone one gives an empty
    // array.
    for (const Ennemi* e = head ? head->getNext() : nullptr; e; e = e->getNext()) {
        const SDL_Rect pic = e->picture();
        std::fprintf(f,
                     "%s{\"id\": %d, \"type\": %d, \"x\": %d, \"y\": %d, \"life\": %d, \"mode\": %d, "
                     "\"frozen\": %s, \"hurt\": %d, \"direction\": %d, \"frame\": %d, \"state\": %d, "
                     "\"state2\": %d, \"picture\": [%d, %d, %d, %d]}",
                     n++ ? ", " : "", e->getId(), e->getType(), e->getX(), e->getY(), e->getLife(), e->getMode(),
                     e->getFrozenTimer() > 0 ? "true" : "false", e->getHurtTimer(), e->getDirection(), e->getFrame(),
                     e->getState(), e->getState2(), pic.x, pic.y, pic.w, pic.h);
    }
    // The comma after the bracket means the caller must print another member after this array.
    std::fprintf(f, "],\n");
}

}  // namespace

// Needs a game whose Partie, Manette and Audio exist, as they are used without a test. Terrain,
// hero, dialogue, gauges, list heads and the menu, map and monsters screens may be null. A null
// hero or gauge drops its member from the JSON, while the others give zeros or empty arrays, so a
// reader must expect "hero" and "bossGauge" to be absent at times.
bool writeState(const Jeu& jeu, int frame, const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const Partie* partie = jeu.getPartie();
    const Manette* manette = jeu.getManette();
    const Audio* audio = jeu.getAudio();
    const Terrain* terrain = partie->getTerrain();
    const Joueur* joueur = partie->getJoueur();
    const Dialogue* dialogue = partie->getDialogue();

    std::fprintf(f, "{\n");
    std::fprintf(f, "  \"frame\": %d,\n", frame);
    std::fprintf(f, "  \"mode\": %d,\n", manette->getMode());
    std::fprintf(f, "  \"zone\": %d,\n", partie->getZone());
    std::fprintf(f, "  \"frozen\": %s,\n", partie->isFrozen() ? "true" : "false");
    std::fprintf(f, "  \"scrolling\": %s,\n", partie->isScrolling() ? "true" : "false");
    std::fprintf(f, "  \"menuOpen\": %s,\n", partie->isMenuOpen() ? "true" : "false");
    std::fprintf(f, "  \"textOpen\": %s,\n", partie->isTextOpen() ? "true" : "false");
    std::fprintf(f, "  \"textId\": %d,\n", dialogue ? dialogue->getTextId() : 0);
    std::fprintf(f, "  \"camera\": [%d, %d],\n", partie->getCamera(0), partie->getCamera(1));
    std::fprintf(f, "  \"look\": [%d, %d],\n", partie->getLookX(), partie->getLookY());
    // Both branches print the same member with four numbers, so its shape does not depend on a
    // terrain being there.
    if (terrain)
        std::fprintf(f, "  \"room\": [%d, %d, %d, %d],\n", terrain->getRoomBound(0), terrain->getRoomBound(1),
                     terrain->getRoomBound(2), terrain->getRoomBound(3));
    else
        std::fprintf(f, "  \"room\": [0, 0, 0, 0],\n");
    std::fprintf(f, "  \"map\": [%d, %d],\n", terrain ? terrain->getWidth() : 0, terrain ? terrain->getHeight() : 0);
    // The floor of the room the hero is in (0 the entrance floor of a dungeon).
    std::fprintf(f, "  \"floor\": %d,\n", terrain ? terrain->getFloor() : 0);
    if (joueur) {
        // Opens the hero object, which stays open over the prints that follow until the flags are
        // done. The format ends in a comma because "items" comes next.
        std::fprintf(f,
                     "  \"hero\": {\"x\": %d, \"y\": %d, \"direction\": %d, \"action\": %d, \"life\": %d, "
                     "\"lifeMax\": %d, \"magic\": %d, \"coins\": %d, \"charge\": %d, \"selectedItem\": %d, "
                     "\"swordLevel\": %d, \"arrows\": %d, \"bombs\": %d, \"progress\": %d, \"keys\": %d, ",
                     joueur->getX(), joueur->getY(), joueur->getDirection(), joueur->getAction(),
                     joueur->getLife(), joueur->getLifeMax(), joueur->getMagic(), joueur->getCoins(),
                     joueur->getCharge(), joueur->getSelectedItem(), joueur->getSwordLevel(), joueur->getArrows(),
                     joueur->getBombs(), joueur->getProgress(), joueur->keysHere());
        std::fprintf(f, "\"items\": [");
        // The separator hangs on the index, which works because each item is printed: three items
        // holding 1, 0 and 2 give [1, 0, 2].
        for (int i = 0; i < Joueur::ItemCount; i++) std::fprintf(f, "%s%d", i ? ", " : "", joueur->item(i));
        std::fprintf(f, "], \"crystals\": [");
        for (int i = 0; i < Joueur::CrystalCount; i++) std::fprintf(f, "%s%d", i ? ", " : "", joueur->crystal(i));
        std::fprintf(f, "], \"monsters\": [");
        for (int i = 0; i < Joueur::MonsterCount; i++)
            std::fprintf(f, "%s%d", i ? ", " : "", joueur->monsterDefeated(i) ? 1 : 0);
        std::fprintf(f, "], \"rabbit\": %s, \"hurtTimer\": %d", joueur->isRabbit() ? "true" : "false",
                     joueur->getHurtTimer());
        std::fprintf(f, ", \"carried\": %d", joueur->getCarried());
        std::fprintf(f, ", \"shieldLevel\": %d, \"magicMax\": %d, \"shownTreasure\": %d, \"sceneLock\": %s, ",
                     joueur->getShieldLevel(), joueur->getMagicMax(), joueur->getShownTreasure(),
                     joueur->isSceneLock() ? "true" : "false");
        // The pending amounts stand in the order life, magic, coins, the three counters still to
        // be added to the hero's totals.
        std::fprintf(f, "\"pending\": [%d, %d, %d], \"hearts\": [", joueur->getLifeToAdd(), joueur->getMagicToAdd(),
                     joueur->getCoinsToAdd());
        for (int i = 0; i < Joueur::HeartCount; i++) std::fprintf(f, "%s%d", i ? ", " : "", joueur->heart(i));
        std::fprintf(f, "], \"pendants\": [");
        for (int i = 0; i < Joueur::PendantCount; i++) std::fprintf(f, "%s%d", i ? ", " : "", joueur->pendant(i));
        std::fprintf(f, "], \"bottles\": [");
        for (int i = 0; i < Joueur::BottleCount; i++) std::fprintf(f, "%s%d", i ? ", " : "", joueur->bottle(i));
        // Per dungeon: map, compass, boss key, small keys.
        std::fprintf(f, "], \"dungeonItems\": [");
        // One inner array per dungeon, indexed by dungeon and then by kind. The save file stores
        // the same table the other way round, kind by kind.
        for (int d = 0; d < Joueur::DungeonCount; d++) {
            std::fprintf(f, "%s[", d ? ", " : "");
            for (int k = 0; k < Joueur::DungeonItemKinds; k++)
                std::fprintf(f, "%s%d", k ? ", " : "", joueur->dungeonItem(d, k));
            std::fprintf(f, "]");
        }
        // The event flags that are set, as [group, index].
        std::fprintf(f, "], \"flags\": [");
        // Flags that are not set are skipped, so the comma depends on how many were written and
        // not on the indices. Flags 3 of group 0 and 1 of group 2 come out as [0, 3], [2, 1].
        int set = 0;
        for (int g = 0; g < Joueur::FlagGroups; g++)
            for (int i = 0; i < Joueur::FlagsPerGroup; i++)
                if (joueur->worldFlag(g, i)) std::fprintf(f, "%s[%d, %d]", set++ ? ", " : "", g, i);
        // Closes the flags array and then the hero object, inside the test for a hero, so the
        // braces balance with or without one.
        std::fprintf(f, "]},\n");
    }
    if (const Jauges* jauges = partie->getJauges())
        std::fprintf(f, "  \"bossGauge\": {\"mode\": %d, \"life\": %d, \"lifeMax\": %d, \"slide\": %d},\n",
                     jauges->getBossMode(), jauges->getBossLife(), jauges->getBossLifeMax(), jauges->getBossSlide());
    writeEnemies(f, "enemies", partie->getEnnemiList());
    writeEnemies(f, "upperEnemies", partie->getUpperEnnemiList());
    std::fprintf(f, "  \"shots\": [");
    // This counter serves the remaining lists too and must be set back to 0 before each, or the
    // next array would start with a comma.
    int n = 0;
    // Like the enemy lists, this one starts after its head. The casts give %d the int it requires,
    // dropping any fraction.
    for (const Snipe* s = partie->getSnipeList() ? partie->getSnipeList()->getNext() : nullptr; s; s = s->getNext())
        std::fprintf(f, "%s{\"kind\": %d, \"x\": %d, \"y\": %d}", n++ ? ", " : "", s->getType(),
                     static_cast<int>(s->getX()), static_cast<int>(s->getY()));
    std::fprintf(f, "],\n  \"projectiles\": [");
    n = 0;
    // Inactive projectiles are written as well, marked by their "active" value, whereas inactive
    // pickups are left out further down.
    for (const Projectile* p = partie->getProjectileList() ? partie->getProjectileList()->getNext() : nullptr; p;
         p = p->getNext())
        std::fprintf(f,
                     "%s{\"kind\": %d, \"x\": %d, \"y\": %d, \"direction\": %d, \"active\": %s, \"frame\": %d, "
                     "\"lastFrame\": %d, \"elevation\": %d, \"speed\": %d, \"phase\": %d, \"distance\": %d, "
                     "\"width\": %d, \"height\": %d}",
                     n++ ? ", " : "", p->getType(), p->getX(), p->getY(), p->getDirection(),
                     p->getActive() ? "true" : "false", p->getFrame(), p->getLastFrame(), p->getElevation(),
                     p->getSpeed(), p->getPhase(), p->getDistance(), p->getFrameWidth(), p->getFrameHeight());
    std::fprintf(f, "],\n  \"pickups\": [");
    n = 0;
    // The counter grows only for active pickups, so a skipped one at the front leaves no stray
    // comma.
    for (const Objet* o = partie->getObjetList() ? partie->getObjetList()->getNext() : nullptr; o; o = o->getNext())
        if (o->getActive())
            std::fprintf(f, "%s{\"kind\": %d, \"x\": %d, \"y\": %d}", n++ ? ", " : "", o->getType(), o->getX(),
                         o->getY());
    std::fprintf(f, "],\n  \"npcs\": [");
    n = 0;
    for (const Pnj* p = partie->getPnjList() ? partie->getPnjList()->getNext() : nullptr; p; p = p->getNext())
        std::fprintf(f,
                     "%s{\"x\": %d, \"y\": %d, \"textId\": %d, \"type\": %d, \"direction\": %d, \"life\": %d, "
                     "\"still\": %d, \"behaviour\": %d}",
                     n++ ? ", " : "", p->getX(), p->getY(), p->getTextId(), p->getType(), p->getDirection(),
                     p->getLife(), p->getStill(), p->getBehaviour());
    std::fprintf(f, "],\n  \"crates\": [");
    n = 0;
    for (const Caisse* c = partie->getCaisseList() ? partie->getCaisseList()->getNext() : nullptr; c; c = c->getNext())
        std::fprintf(f, "%s{\"x\": %d, \"y\": %d, \"type\": %d, \"life\": %d, \"pending\": [%d, %d]}",
                     n++ ? ", " : "", c->getX(), c->getY(), c->getType(), c->getLife(), c->getPendingX(),
                     c->getPendingY());
    std::fprintf(f, "],\n");
    // The menu's slide (200 fully in), the floor the map screen shows, the
    // monsters screen's page.
    const Inventaire* menu = partie->getInventaire();
    // A 0 here can mean a menu fully out or no menu at all; the two members after it fall back in
    // the same way.
    std::fprintf(f, "  \"menuSlide\": %d,\n", menu ? menu->getSlide() : 0);
    std::fprintf(f, "  \"mapFloor\": %d,\n", jeu.getPlan() ? jeu.getPlan()->getShownFloor() : 0);
    std::fprintf(f, "  \"monstersPage\": %d,\n", jeu.getBestiaire() ? jeu.getBestiaire()->getPage() : 0);
    std::fprintf(f, "  \"playCalls\": %d,\n", manette->getPlayCalls());
    std::fprintf(f, "  \"volumes\": [%d, %d],\n", audio->getMusicVolume(), audio->getSoundVolume());
    std::fprintf(f, "  \"music\": {\"current\": %d, \"special\": %d},\n", audio->getCurrentMusic(), audio->getSpecialMusic());
    std::fprintf(f, "  \"musicLoaded\": %s,\n", audio->isMusicLoaded() ? "true" : "false");
    // A sound counts as loaded when its volume is not negative, so one turned down to 0 is still
    // included.
    int soundsLoaded = 0;
    for (int i = 0; i < Audio::SoundCount; i++)
        if (audio->getSoundChunkVolume(i) >= 0) soundsLoaded++;
    std::fprintf(f, "  \"soundsLoaded\": %d,\n", soundsLoaded);
    // How many picture files the run has decoded so far.
    std::fprintf(f, "  \"picturesDecoded\": %d,\n", Plateforme::picturesDecoded());
    // The file the music plays from ("" when none is loaded).
    std::fprintf(f, "  \"musicSource\": \"%s\",\n", audio->getMusicSource() ? audio->getMusicSource() : "");
    // Last member of the object, so its closing bracket has no comma after it. A member added
    // later must go above, or bring the comma with it.
    std::fprintf(f, "  \"lastSounds\": [");
    for (int i = 0; i < audio->getFrameSoundCount(); i++)
        std::fprintf(f, "%s%d", i ? ", " : "", audio->getFrameSound(i));
    std::fprintf(f, "]\n}\n");
    // Only the close is checked, not each print; it reports a failure to write out what was still
    // buffered.
    return std::fclose(f) == 0;
}
