// The play slip file: a game record (the first 64 bytes) and a play file of any bytes, prepared and
// read as the program loads a game; what a save writes reads back the same.

#include "FuzzSupport.h"

#include "logic/picks/PickCodes.h"
#include "logic/plays/PlayStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray file;
    auto s = Fuzz::Configured(Fuzz::Bytes(data, size), &file);
    bool changed = false;
    const QByteArray prepared = PreparedPlayFile(file, &changed);
    FUZZ_CHECK(prepared.size() >= file.size() && prepared.left(file.size()) == file);
    FUZZ_CHECK(changed == (prepared != file));
    FUZZ_CHECK(file.size() > PlayFile::OldSize || prepared.size() == PlayFile::FullSize);

    ParsePlays(*s, prepared);
    for (int layer = 0; layer < 2; ++layer)
        for (int play = 1; play <= Limits::MaxPlays; ++play)
            for (int slot = 1; slot <= Limits::MaxPicks; ++slot) {
                const qint16 v = s->PlayStore[layer][play][slot];
                FUZZ_CHECK(v == NoPick || (v >= 0 && v <= 359));
            }
    for (int play = 1; play <= Limits::MaxPlays; ++play)
        FUZZ_CHECK(s->PlayStore[0][play][0] >= OriginMark::Hand
                   && s->PlayStore[0][play][0] <= OriginMark::GuaranteedWheel);

    const PlayStoreArray loaded = s->PlayStore;
    const QByteArray written = BuildPlayFile(*s);
    FUZZ_CHECK(written.size() == PlayFile::FullSize);
    ParsePlays(*s, written);
    for (int play = 1; play <= Limits::MaxPlays; ++play) {
        FUZZ_CHECK(s->PlayStore[0][play] == loaded[0][play]);
        for (int slot = 1; slot <= Limits::MaxPicks; ++slot)
            FUZZ_CHECK(s->PlayStore[1][play][slot] == loaded[1][play][slot]);
    }
    // The labels of the cells the first plays name, as the play grids ask for them.
    for (int play = 1; play <= 5; ++play)
        for (int slot = 1; slot <= Limits::MaxPicks; ++slot)
            (void)SlipCellLabel(*s, s->PlayStore[0][play][slot]);
    return 0;
}
