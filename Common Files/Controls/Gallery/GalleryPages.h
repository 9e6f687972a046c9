#pragma once

class ControlGallery;

// The pages of the gallery, one per control library; each is built in only when its library
// is part of the build.
namespace GalleryPages {

void addOutsideControls(ControlGallery& gallery);
void addCommonControls(ControlGallery& gallery);
void addCalendarControls(ControlGallery& gallery);
void addSplitter(ControlGallery& gallery);
void addScrollBox(ControlGallery& gallery);
void addPaneSelector(ControlGallery& gallery);
void addTips(ControlGallery& gallery);

} // namespace GalleryPages
