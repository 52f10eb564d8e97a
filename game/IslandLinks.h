#pragma once

class Image;

// What the game state and the village need of two island services, which live
// above the game state: the scenery made anew after the tribe's progress moved,
// the tutorial's arrow drawn into the island view, and the find the tutorial
// places. Each service sets its link in the Game when it is built and
// clears it when it goes; an empty link means the service does not exist yet.

// The scenery layer shows the tribe's progress and draws an overlay picture at
// world coordinates inside the island view.
class SceneryLink {
 public:
  virtual ~SceneryLink() = default;
  // Makes the sprites anew from the game's state.
  virtual void Rebuild() = 0;
  // The picture (not owned) with its top-left corner at world (x, y), replacing
  // any earlier one.
  virtual void SetOverlayImage(Image* image, int x, int y) = 0;
  virtual void ClearOverlayImage() = 0;
};

// The collectable spawner places the tutorial's shell for a child to find.
class CollectablesLink {
 public:
  virtual ~CollectablesLink() = default;
  virtual bool PlaceFixed() = 0;
};
