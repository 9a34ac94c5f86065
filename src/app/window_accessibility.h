#pragma once

namespace talvinor {

class Form1;

// Names the window's controls for assistive technology, in French: each figure « Figure de
// l'activité N », the focus holder and the two text panels, and the palette (see
// activities::makePaletteReadable). The window buttons name themselves by their signs and the
// test button by its caption.
void nameControlsForAssistiveTechnology(Form1& form);

} // namespace talvinor
