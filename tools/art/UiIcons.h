#pragma once
// The interface's icons: white glyphs with a soft shadow, made to sit on the round and big
// buttons (112 x 112, the glyph about 84 pixels across), and the coloured pieces that sit on their
// own: the ad badge, the padlock, the close button, the no-connection sign, and the rays, glow and
// sparkle behind a reward.
#include "UiPaint.h"
#include "UiPicture.h"

#include <vector>

namespace art::ui {

// Glyphs about 0.84 units across, centred on the origin, y down; negative inside.
float GlyphAddBottle(Vec p);
float GlyphRestart(Vec p);
float GlyphUndo(Vec p);
float GlyphSettings(Vec p);
float GlyphClose(Vec p);
float GlyphLock(Vec p);
float GlyphMusic(Vec p);
float GlyphSound(Vec p);
float GlyphVibrate(Vec p);
float GlyphPrivacy(Vec p);
float GlyphNoWifi(Vec p);
float GlyphCheck(Vec p);
float GlyphVideo(Vec p);
float GlyphPlus(Vec p);
float GlyphClock(Vec p);  // a stopwatch: a task's time limit
float GlyphTruck(Vec p);  // a delivery van: a prize in the payout queue
float GlyphBack(Vec p);   // an arrow pointing back (left; drawn mirrored in right-to-left screens)
float GlyphHelp(Vec p);   // a question mark

// Paints a glyph at `centre`, `scale` pixels per unit, white (or `paint` in glyph units) over
// its soft shadow.
void PaintGlyph(Canvas& c, float (*glyph)(Vec), Vec centre, float scale, const Canvas::PaintFn& paint = {});

std::vector<UiPicture> DrawIcons();

}  // namespace art::ui
