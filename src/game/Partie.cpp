// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Partie.h"

#include <cstdio>

#include "audio/Audio.h"
#include "entities/Caisse.h"
#include "entities/Ennemi.h"
#include "entities/Objet.h"
#include "entities/Pnj.h"
#include "entities/Projectile.h"
#include "entities/Snipe.h"
#include "overlays/Inventaire.h"
#include "overlays/Jauges.h"
#include "player/Joueur.h"
#include "shell/Plateforme.h"
#include "text/Dialogue.h"
#include "world/Motifs.h"
#include "world/Terrain.h"

namespace {

// Runs the game: it owns the hero, the terrain, the overlays and one linked list per sort of
// entity, and steps and draws them in a fixed order each frame. startGame builds the lists, hero,
// terrain and overlays, and until then playFrame does nothing. The flags frozen, textOpen,
// menuOpen and scrolling are shared by the text, menu and frame code. Scrolling marks a transition
// and holds back the ground lists. applyZoneChange puts the hero at the stored destination and,
// when that lies in another zone, replaces every list before the new map is loaded.
template <class T>
void appendTo(T*& head, T* element) {
    // After resetLists the head is a kind 0 element, so new entities land behind it. Only when
    // there is no list does the element itself become the head.
    if (!head) head = element;
    else head->append(element);
}

}  // namespace

Partie::Partie(Audio* a)
    : audio(a), ecrans(nullptr), manette(nullptr), zone(21), frozen(false), scrolling(false), menuOpen(false),
      textOpen(false), lookX(0), lookY(0), cameraX(0), cameraY(0), destZone(0), destX(0), destY(0),
      terrain(nullptr), joueur(nullptr), dialogue(nullptr), inventaire(nullptr), jauges(nullptr),
      projectileList(nullptr), objetList(nullptr), caisseList(nullptr), ennemiList(nullptr),
      upperEnnemiList(nullptr), snipeList(nullptr), pnjList(nullptr), objectsImage(nullptr), motifs(nullptr),
      barrierUntil(0), openedChestTx(-1), openedChestTy(-1), talkedNpc(0), textsOpened(0) {
    // Shot kinds run from 1 to 8, so nine slots let a kind index both arrays directly; slot 0
    // stays null.
    for (int k = 0; k < 9; k++) {
        shotSheets[k] = nullptr;
        shotSheetRead[k] = false;
    }
    objectsImage = Plateforme::picture("data/images/objet/objets.png", true);
    dialogue = new Dialogue(this);
    // Every picture a game draws its world, hero and overlays with is read
    // now, once for the run, and the tile sheets readied: starting a game
    // reads none.
    motifs = new Motifs();
    Terrain::readPictures();
    Joueur::readPictures();
    Projectile::readPictures();
    Caisse::readPictures();
    Jauges::readPictures();
    Inventaire::readPictures();
}

Partie::~Partie() {
    delete terrain;
    delete joueur;
    delete inventaire;
    delete dialogue;
    delete jauges;
    delete projectileList;
    delete objetList;
    delete snipeList;
    delete caisseList;
    delete ennemiList;
    delete upperEnnemiList;
    delete pnjList;
    // Shots only borrow these sheets, so the sheets are freed after snipeList has been deleted.
    for (SDL_Surface* sheet : shotSheets)
        if (sheet) SDL_FreeSurface(sheet);
    delete motifs;
}

Motifs* Partie::getMotifs() {
    if (!motifs) motifs = new Motifs();
    return motifs;
}

// Loads a kind's sheet on first use and hands the same surface to each later shot. The caller must
// not free it. kindOf turns away kinds outside 1..8, which also keeps the array index in range.
SDL_Surface* Partie::getShotSheet(int kind) {
    const Snipe::Kind* k = Snipe::kindOf(kind);
    if (!k) return nullptr;
    if (!shotSheetRead[kind]) {
        // Set before the load, so a picture that fails to load is not tried again for each shot;
        // the null is returned and Snipe::draw then draws nothing.
        shotSheetRead[kind] = true;
        shotSheets[kind] = Plateforme::loadPicture(k->sheet, true);
    }
    return shotSheets[kind];
}

// --- Entity creation ---

void Partie::addProjectile(int kind, int direction, int x, int y, int value) {
    appendTo(projectileList, new Projectile(this, kind, direction, x, y, value));
}
void Partie::addObjet(int kind, int x, int y, int index, int persistent) {
    // The constructor takes the position before the kind, the reverse of this method's order.
    appendTo(objetList, new Objet(this, x, y, kind, index, persistent));
}
void Partie::addSnipe(int kind, double x, double y, double vx, double vy) {
    appendTo(snipeList, new Snipe(this, kind, x, y, vx, vy));
}
void Partie::addCaisse(int type, int x, int y) { appendTo(caisseList, new Caisse(this, type, x, y)); }
void Partie::addEnnemi(int type, int x, int y) { appendTo(ennemiList, new Ennemi(this, type, x, y)); }
void Partie::addUpperEnnemi(int type, int x, int y) { appendTo(upperEnnemiList, new Ennemi(this, type, x, y)); }
void Partie::addPnj(int type, int x, int y, int textId) { appendTo(pnjList, new Pnj(this, type, x, y, textId)); }

// --- Queries over the lists ---

int Partie::countRoomEnemies() const {
    if (!terrain) return 0;
    const int l = terrain->getRoomBound(0), t = terrain->getRoomBound(1);
    const int r = terrain->getRoomBound(2), b = terrain->getRoomBound(3);
    int n = 0;
    for (const Ennemi* e = ennemiList; e; e = e->getNext()) {
        // Type 0 is the list head, and an enemy without life left may still be in the list.
        if (e->getType() == 0 || e->getLife() <= 0) continue;
        // The bounds are exclusive: in a room from 0 to 320, an enemy at x 319 counts and one at
        // 320 does not. Upper enemies are in another list and are not counted.
        if (l < e->getX() && e->getX() < r && t < e->getY() && e->getY() < b) ++n;
    }
    return n;
}

// Returns the first match in list order, or null; the upper enemies are not searched.
Ennemi* Partie::findEnnemi(int type) const {
    // The head is no member.
    for (Ennemi* e = ennemiList ? ennemiList->getNext() : nullptr; e; e = e->getNext())
        if (e->getType() == type) return e;
    return nullptr;
}

void Partie::resetBossPhase() {
    for (Ennemi* e = ennemiList; e; e = e->getNext())
        if (e->getType() == 52) e->resetPhase();
}

void Partie::setCrystalState(int value) {
    for (Ennemi* e = ennemiList; e; e = e->getNext())
        if (e->getType() == 20) e->setState(value);
}

// --- Text and menu ---

void Partie::openText(int textId, bool framed, bool animated, int x, int y, int w, int h) {
    ++textsOpened;
    // Freezing stops shots from moving and animating, though they are still drawn and tested for
    // hits.
    frozen = true;
    textOpen = true;
    dialogue->open(textId, x, y, w, h, framed, animated, 30);
}

void Partie::showItemText(int textId) {
    ++textsOpened;
    frozen = true;
    textOpen = true;
    dialogue->open(textId, TextBoxX, TextBoxY, TextBoxW, TextBoxH, true, true, 30);
    // The text's number also tells the hero which treasure to show.
    if (joueur) joueur->setShownTreasure(textId);
    if (audio) audio->playSound(19);
}

// Both flags move together, so hiding a text also lifts the freeze that openText set.
void Partie::setTextShown(bool value) {
    frozen = value;
    textOpen = value;
}

void Partie::drawString(SDL_Surface* screen, const std::string& text, int x, int y) {
    dialogue->drawString(screen, text, x, y);
}

void Partie::setMenuOpen(bool open) {
    menuOpen = open;
    if (open) {
        frozen = true;
        if (inventaire) inventaire->openMenu();
    } else if (inventaire) {
        // Closing leaves frozen as it is. playFrame goes on drawing the inventory until its slide
        // is back to 0.
        inventaire->closeMenu();
    }
}

// --- Game control ---

void Partie::startGame(int slot) {
    // Set before the hero is built, because loading the slot can replace it; the test below reads
    // the result.
    zone = 21;
    resetLists();
    delete joueur;
    // Cleared so that code run by the constructor finds no hero instead of a deleted one.
    joueur = nullptr;
    joueur = new Joueur(this, slot);
    if (zone != 21 && !Terrain::mapExists(zone)) {
        // A slot naming a zone without a map starts at the home.
        std::fprintf(stderr, "Quelvane: the saved zone %d has no map (%s); the game starts at the home\n", zone,
                     Terrain::mapFileName(zone).c_str());
        zone = 21;
        joueur->setX(Joueur::StartX);
        joueur->setY(Joueur::StartY);
        joueur->setDirection(1);
        // Comes after the position and direction are set, since applyZoneChange falls back on the
        // remembered entry.
        joueur->rememberEntry();
    }
    delete terrain;
    terrain = nullptr;
    // Built only once the zone is settled, after the fallback to the home above.
    terrain = new Terrain(this);
    delete inventaire;
    inventaire = new Inventaire(this);
    delete jauges;
    jauges = new Jauges(this);
    if (audio) audio->playMusic(zone);
    // A dungeon's title text is numbered from its zone: zone 20 would give text 214.
    if (isDungeon()) openText(zone + 194, true, true, TextBoxX, TextBoxY, TextBoxW, TextBoxH);
}

// Deletes each list and starts it again with a lone kind 0 head. Pointers to old entities are
// invalid afterwards, so a walk that may lead here must stop without touching its elements.
void Partie::resetLists() {
    delete projectileList;
    projectileList = new Projectile(this, 0, 0, 0, 0, 0);
    delete objetList;
    objetList = new Objet(this, 0, 0, 0, 0, 0);
    delete snipeList;
    snipeList = new Snipe(this, 0, 0, 0, 0, 0);
    delete caisseList;
    caisseList = new Caisse(this, 0, 0, 0);
    delete ennemiList;
    ennemiList = new Ennemi(this, 0, 0, 0);
    delete upperEnnemiList;
    upperEnnemiList = new Ennemi(this, 0, 0, 0);
    delete pnjList;
    pnjList = new Pnj(this, 0, 0, 0, 0);
    talkedNpc = 0;
    openedChestTx = openedChestTy = -1;
}

// Enemies, characters, crates and objects keep their lists and are reset in place, while shots and
// projectiles are thrown away and their lists restarted with an empty head.
void Partie::resetRoom() {
    if (ennemiList) ennemiList->resetAll();
    if (upperEnnemiList) upperEnnemiList->resetAll();
    if (pnjList) pnjList->resetAll();
    if (caisseList) caisseList->resetAll();
    if (objetList) objetList->resetAll();
    delete snipeList;
    snipeList = new Snipe(this, 0, 0, 0, 0, 0);
    delete projectileList;
    projectileList = new Projectile(this, 0, 0, 0, 0, 0);
    if (terrain) terrain->restorePots(zone);
}

void Partie::updateCamera() {
    if (!joueur || !terrain) return;
    // Puts the hero 152 right of and 104 below the view's corner, shifted by the look offset. In a
    // room from 0 to 640 with no offset, x 100 gives -52, clamped to 0, and x 600 gives 448,
    // clamped to 320.
    cameraX = joueur->getX() + lookX - 152;
    cameraY = joueur->getY() + lookY - 104;
    if (cameraX < terrain->getRoomBound(0)) cameraX = terrain->getRoomBound(0);
    if (cameraY < terrain->getRoomBound(1)) cameraY = terrain->getRoomBound(1);
    // The right and bottom limits are applied last, so they win over the left and top ones in a
    // room smaller than the 320 by 240 view.
    if (cameraX > terrain->getRoomBound(2) - 320) cameraX = terrain->getRoomBound(2) - 320;
    if (cameraY > terrain->getRoomBound(3) - 240) cameraY = terrain->getRoomBound(3) - 240;
}

void Partie::playFrame(SDL_Surface* screen) {
    if (!terrain || !joueur) return;
    if (terrain->getWidth() <= 0 || terrain->getHeight() <= 0) {
        // No map could be read for this zone: say so rather than show a field
        // that looks like a place.
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
        dialogue->drawString(screen, "This place's map is missing:", 16, 104);
        dialogue->drawString(screen, Terrain::mapFileName(zone), 16, 120);
        if (textOpen && !scrolling) dialogue->draw(screen);
        return;
    }
    if (!scrolling) updateCamera();
    terrain->drawLower(screen, cameraX, cameraY);
    // Shadows go down before the ground entities, while the upper enemies themselves are drawn
    // after the hero and so appear above him.
    if (upperEnnemiList) upperEnnemiList->drawShadows(screen);
    // A list whose walk starts a transition (a hurt, a time warp) stops
    // there, and the lists after it are neither stepped nor drawn.
    if (!scrolling && caisseList) caisseList->stepAndDraw(screen);
    if (!scrolling && objetList) objetList->stepAndDraw(screen);
    if (!scrolling && pnjList) pnjList->stepAndDraw(screen);
    if (!scrolling && ennemiList) ennemiList->stepAndDraw(screen);
    if (!scrolling && snipeList) snipeList->stepAndDraw(screen);
    if (!scrolling && projectileList) projectileList->stepAndDraw(screen);
    joueur->update(screen);
    if (upperEnnemiList) upperEnnemiList->stepAndDraw(screen);
    terrain->drawUpper(screen, cameraX, cameraY);
    // Tested again because a walk or the hero's update may have set scrolling during this frame;
    // the transition then takes its first step at once.
    if (scrolling) terrain->transitionStep();
    if (barrierUntil != 0) barrierStep();
    if (jauges) jauges->draw(screen);
    if (inventaire && (menuOpen || inventaire->getSlide() != 0)) inventaire->draw(screen);
    // A text opened during a transition stays hidden until scrolling ends.
    if (textOpen && !scrolling) dialogue->draw(screen);
}

void Partie::applyZoneChange() {
    if (!joueur || !terrain) return;
    joueur->setX(destX);
    joueur->setY(destY);
    joueur->saveRespawnPoint();
    if (destZone == zone) {
        // Within the same zone only the room bounds are worked out again; the lists and the map
        // stay.
        terrain->computeRoom(zone);
    } else {
        const int oldZone = zone;
        // Copied before rememberEntry overwrites them, as the way back below needs the old entry.
        const int oldEntry[3] = {joueur->getEntryX(), joueur->getEntryY(), joueur->getEntryDirection()};
        joueur->rememberEntry();
        resetLists();
        // Must be read before loadZone replaces the room bounds.
        const int oldTop = terrain->getRoomBound(1);
        zone = destZone;
        // The hero enters a dungeon facing up, unless he has a charge or comes into zone 20 from a
        // room whose top is 0.
        if (isDungeon() && joueur->getCharge() == 0 && !(zone == 20 && oldTop == 0)) joueur->setDirection(0);
        if (zone == 4 && destX == 672 && destY == 72) joueur->setDirection(3);
        // If the map file does not exist at all, the change goes through and playFrame shows the
        // missing-map message instead.
        if (!terrain->loadZone(zone) && Terrain::mapExists(zone)) {
            // The map was there when the way opened but could not be read:
            // back to where the hero entered the zone he came from.
            std::fprintf(stderr, "Quelvane: staying in zone %d\n", oldZone);
            // Drops whatever the failed load may have put in the lists before the old zone is
            // loaded again.
            resetLists();
            zone = oldZone;
            joueur->setEntryX(oldEntry[0]);
            joueur->setEntryY(oldEntry[1]);
            joueur->setEntryDirection(oldEntry[2]);
            joueur->setX(oldEntry[0]);
            joueur->setY(oldEntry[1]);
            joueur->setDirection(oldEntry[2]);
            // Replaces the respawn point saved above, which held the coordinates meant for the
            // other zone.
            joueur->saveRespawnPoint();
            terrain->loadZone(zone);
            joueur->setSuspended(false);
            updateCamera();
            // Leaves before the title text and the music change, so neither is started for a zone
            // that was not entered.
            return;
        }
        if (isDungeon()) openText(zone + 194, true, true, TextBoxX, TextBoxY, TextBoxW, TextBoxH);
        if (audio) audio->playMusic(zone);
    }
    // Carrying ends with the transition, also between two rooms of one zone.
    if (joueur->getAction() == Joueur::CarryWalk) joueur->setAction(Joueur::Walk);
    joueur->setSuspended(false);
    // playFrame does not follow the hero while scrolling, so the camera is set here for his new
    // place.
    updateCamera();
}
