// The plant folder's readers: any bytes read as dies.csv, wires.csv and plant.json give rows and
// one-line problems, and what they give, written again, reads back the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "conductor/plant_tables.h"
#include "platform/os/plant_json.h"

namespace {

// Aborts at the first empty problem text, which libFuzzer reports as a crash along with the input;
// an empty list passes.
void RequireOneLineEach(const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) {
        if (problem.empty()) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // No byte chooses a format: the same input goes whole to all three readers. Its length comes
    // from size, so zero bytes stay in it.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const conductor::DieStockReading dies = conductor::ReadDieStock(bytes);
    RequireOneLineEach(dies.problems);
    // Rows are compared, not bytes, since the input may spell the same rows in another way.
    const conductor::DieStockReading diesAgain =
        conductor::ReadDieStock(conductor::DieStockText(dies.dies));
    // The first reading may note problems, the second none: two rows and one problem must come
    // back as the same two rows and no problem.
    if (diesAgain.dies != dies.dies || !diesAgain.problems.empty()) {
        std::abort();
    }
    const conductor::WiresDrawnReading wires = conductor::ReadWiresDrawn(bytes);
    RequireOneLineEach(wires.problems);
    const conductor::WiresDrawnReading wiresAgain =
        conductor::ReadWiresDrawn(conductor::WiresDrawnText(wires.wires));
    if (wiresAgain.wires != wires.wires || !wiresAgain.problems.empty()) {
        std::abort();
    }
    const os::PlantJsonReading plant = os::ReadPlantJson(bytes);
    RequireOneLineEach(plant.problems);
    const os::PlantJsonReading plantAgain = os::ReadPlantJson(os::PlantJsonText(plant.plant));
    // A field that is compared but not written would fail here once an input sets it.
    if (plantAgain.plant != plant.plant || !plantAgain.problems.empty()) {
        std::abort();
    }
    return 0;
}
