// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An element of one of the game's singly chained entity lists.
// Each list starts with a head element (kind or type 0) that is never drawn
// or counted; every element owns the rest of its list through `next`, so
// destroying a head destroys its whole list.
class Listable {
public:
    Listable();
    virtual ~Listable();

    // Hangs a freshly built, detached element after the tail and numbers it
    // one more than the tail.
    void append(Listable* element);
    // Destroys `element` alone if it comes after this one, linking its
    // predecessor to what followed it. Does nothing for an element that is
    // not after this one (a head cannot remove itself).
    void remove(Listable* element);

    Listable* getNext() const { return next; }
    int getId() const { return id; }

protected:
    Listable* next;
    int id;

private:
    Listable(const Listable&) = delete;
    Listable& operator=(const Listable&) = delete;
};
