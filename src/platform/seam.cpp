/*
 * Keeps one global, unowned seam pointer, which must be set before Os() is called.
 */
#include "platform/seam.h"

namespace nubric {
namespace {
Seam* current = nullptr;
}

Seam& Os() { return *current; }

void SetOs(Seam* seam) { current = seam; }

ScopedOs::ScopedOs(Seam& seam) : previous_(current) { current = &seam; }

// Scopes must end in reverse order of creation.
ScopedOs::~ScopedOs() { current = previous_; }

}  // namespace nubric
