// The wave header: what it accepts can be played as it says, from bytes and from a file.

#include "core/wavfile.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content = fuzz::bytes(data, size);
    const glim::WavInfo info = glim::parseWav(content);
    if (info.ok()) {
        fuzz::require(info.bytesPerFrame > 0 && info.channels >= 1 && info.channels <= 8,
                      "a frame of 1 to 8 channels");
        fuzz::require(info.sampleRate >= 1000 && info.sampleRate <= 384000,
                      "1,000 to 384,000 frames a second");
        fuzz::require(info.dataSize > 0 && info.dataSize % info.bytesPerFrame == 0,
                      "a whole number of frames");
        fuzz::require(info.dataOffset >= 12 && info.dataOffset + info.dataSize <= content.size(),
                      "the samples lie inside the file");
    }
    const glim::WavSound sound = glim::readWavFile(fuzz::write("s.glm", content));
    fuzz::require(sound.ok() == info.ok(), "the file reads as its bytes parse");
    if (sound.ok())
        fuzz::require(sound.samples.size() == info.dataSize, "the samples are the data chunk");
    return 0;
}
