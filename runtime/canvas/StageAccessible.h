#pragma once

class QWidget;

namespace quorvane {

// How assistive technology sees a stage: as a client area whose children are its controls,
// less the maintenance controls kept out of sight (Stage::keepOutOfSight). Those must not be
// found, read or pressed by anyone, so they are left out of the tree altogether.
void installStageAccessibility();

// Marks `control` as one that assistive technology never reaches.
void leaveOutOfAccessibility(QWidget &control);
bool leftOutOfAccessibility(const QWidget &control);

} // namespace quorvane
