#pragma once
// The geometry of one bottle look in world units (y up, the bottle's pivot at the origin): its
// inner profile, the glass around it, and everything derived from it that the bottle template
// needs: the mask as convex pieces, the lips, the bottom points, the flow angles and the clips.
#include "Canvas.h"

#include <string>
#include <vector>

namespace art {

struct ClipKey {
  float time;   // seconds of clip time
  float angle;  // degrees about z, positive = counter-clockwise (top to the left)
};

struct BottleShape {
  std::string name;
  std::vector<Vec> profile;  // right half of the inside, from the bottom centre up to the mouth
  float wall = 0.09f;        // glass thickness
  float rimHeight = 0.16f;
  float rimFlare = 0.07f;

  float MouthY() const { return profile.back().y; }
  float MouthHalfWidth() const { return profile.back().x; }
  float BottomY() const { return profile.front().y; }

  std::vector<Vec> InnerPolygon() const;  // counter-clockwise
  std::vector<Vec> OuterPolygon() const;  // the inside pushed out by the wall thickness
  // The inside as a union of convex polygons (horizontal slices merged while they stay convex).
  std::vector<std::vector<Vec>> MaskPieces() const;
  // Points along the inside, both walls and the bottom: the water's base is the lowest of them.
  std::vector<Vec> BottomPoints() const;
  Vec Lip(bool left) const;  // the outer top corner of the rim
  float RimTop() const { return MouthY() + rimHeight * 0.5f; }
  float RimHalfWidth() const;

  // Tilt in degrees at which `units` units (0.875 high each) reach the mouth's inner corner.
  float FlowAngle(int units) const;
  // rotValues[0..3]: the flow angles of a bottle holding 4, 3, 2 and 1 units.
  std::vector<float> RotValues() const;
  // Clip k of the tilt (k = 3 - units left after the pour), for tilting left (positive angles)
  // or right: past the flow angle within the tilt, held, and upright again before home.
  std::vector<ClipKey> Clip(int k, bool left) const;
};

// The three looks the levels cycle through.
std::vector<BottleShape> AllBottleShapes();

}  // namespace art
