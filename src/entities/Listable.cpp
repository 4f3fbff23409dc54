// SPDX-License-Identifier: GPL-3.0-or-later
#include "entities/Listable.h"

Listable::Listable() : next(nullptr), id(0) {}

Listable::~Listable() {
    // Each element owns the rest of its list. Unlink iteratively so a long
    // list does not recurse once per element.
    Listable* rest = next;
    next = nullptr;
    while (rest) {
        Listable* following = rest->next;
        rest->next = nullptr;
        delete rest;
        rest = following;
    }
}

void Listable::append(Listable* element) {
    if (!element || element == this) return;
    Listable* tail = this;
    while (tail->next) tail = tail->next;
    tail->next = element;
    element->id = tail->id + 1;
}

void Listable::remove(Listable* element) {
    if (!element) return;
    for (Listable* p = this; p->next; p = p->next) {
        if (p->next == element) {
            p->next = element->next;
            element->next = nullptr;
            delete element;
            return;
        }
    }
}
