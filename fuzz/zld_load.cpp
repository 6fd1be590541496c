// libFuzzer target: the drawing-file loader on any bytes. Loading must
// never crash or allocate without bound; what it keeps must save, and that
// file must load and save again to the same bytes.
#include "io/ObjectRegistry.h"
#include "io/ObjectStream.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

void CheckEdition(std::span<const std::uint8_t> bytes, const zolt::ObjectRegistry& registry) {
    zolt::Drawing drawing;
    (void)zolt::ReadDrawing(bytes, registry, drawing);
    std::vector<std::uint8_t> saved;
    if (zolt::WriteDrawing(drawing, registry, saved))
        std::abort(); // every kind it loaded, it can write
    zolt::Drawing again;
    if (zolt::ReadDrawing(saved, registry, again))
        std::abort(); // what it writes, it reads without error
    std::vector<std::uint8_t> resaved;
    (void)zolt::WriteDrawing(again, registry, resaved);
    if (resaved != saved)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zolt::ObjectRegistry edition20 = zolt::ObjectRegistry::Edition20();
    static const zolt::ObjectRegistry edition15 = zolt::ObjectRegistry::Edition15();
    const std::span<const std::uint8_t> bytes(data, size);
    CheckEdition(bytes, edition20);
    CheckEdition(bytes, edition15);
    return 0;
}
