/*
 * Makes a looping sprite out of a numbered run of a sheet's frames, at the given cycle time.
 */
#include "platform/widget/BusySpinner.h"

namespace pelloran {
namespace {

Sequence sequenceOf(const ImageSheet& sheet, BusySpinnerParam param) {
  Sequence sequence{.time = param.time};
  // Frames count from 1, spans from 0: startFrame 3 with count 4 takes indices 2 to 5, which must
  // exist.
  for (const SheetFrame& entry : sheet.frames.subspan(param.startFrame - 1, param.count)) {
    sequence.frames.push_back({&sheet, &entry});
  }
  return sequence;
}

}  // namespace

BusySpinner::BusySpinner(const Group& parent, Point at, const ImageSheet& sheet, BusySpinnerParam param)
    : Sprite(parent.sprite(sequenceOf(sheet, param), at)) {}

}  // namespace pelloran
