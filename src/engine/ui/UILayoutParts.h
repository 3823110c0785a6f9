#pragma once
// The parts layout files can put on a node, registered with UILayout on
// first use. See UILayoutParts.cpp for the keys each part reads.
namespace engine::ui {
void RegisterBuiltInLayoutParts();
}
