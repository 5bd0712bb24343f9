// What the brakes and spoilers do when their hydraulic circuits fail; run
// once a frame by the TADG window button's update.
#pragma once

namespace qerolint {

// The spoiler rules on green loss, then the brake-loss latch.
void brakes_and_spoilers_on_hydraulic_loss();

}  // namespace qerolint
