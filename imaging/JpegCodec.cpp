// JPEG files through libjpeg-turbo: grey, colour and CMYK pictures read
// into 24 bits; written in colour with a quality of 1..100. A warning that
// means corrupt data (a bad Huffman code, data cut short, a marker in the
// wrong place) is an error: no half-decoded picture is handed on. Errors
// come back through setjmp: the functions that call setjmp hold no object
// with a destructor.
#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "imaging/ImageCodecs.h"

namespace {

// Progressive files may hold thousands of tiny scans to make a decoder
// spin; no real file comes near this.
constexpr int kMaxScans = 1000;
// libjpeg's own working memory (coefficient buffers of progressive files).
constexpr long kMaxDecoderMemory = 1L << 30;

struct JpegErrors {
    jpeg_error_mgr manager;
    jmp_buf jump;
    int savedErrno = 0;
    bool truncated = false;
    char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void Fail(j_common_ptr cinfo)
{
    auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
    if (errors->savedErrno == 0)
        errors->savedErrno = errno;
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

void OnErrorExit(j_common_ptr cinfo) { Fail(cinfo); }

bool IsCorruptDataWarning(int code)
{
    switch (code) {
    case JWRN_EXTRANEOUS_DATA:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_JPEG_EOF:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_ARITH_BAD_CODE:
        return true;
    default:
        return false;
    }
}

void OnMessage(j_common_ptr cinfo, int level)
{
    if (level < 0 && IsCorruptDataWarning(cinfo->err->msg_code)) {
        reinterpret_cast<JpegErrors*>(cinfo->err)->truncated = cinfo->err->msg_code == JWRN_JPEG_EOF;
        Fail(cinfo);
    }
}

void OnProgress(j_common_ptr cinfo)
{
    if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans) {
        auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
        std::snprintf(errors->message, sizeof errors->message, "the file holds more than %d scans", kMaxScans);
        std::longjmp(errors->jump, 1);
    }
}

void InstallErrors(j_common_ptr cinfo, JpegErrors* errors)
{
    cinfo->err = jpeg_std_error(&errors->manager);
    errors->manager.error_exit = OnErrorExit;
    errors->manager.emit_message = OnMessage;
}

int DecodeFailure(const JpegErrors& errors)
{
    return CodecFail(errors.truncated ? kVicErrTruncated : kVicErrBadData, errors.message);
}

// Reads the header; false after an error.
bool ReadHeader(jpeg_decompress_struct* cinfo, JpegErrors* errors, const BYTE* data, size_t size,
                jpeg_progress_mgr* progress)
{
    if (setjmp(errors->jump))
        return false;
    jpeg_create_decompress(cinfo);
    cinfo->mem->max_memory_to_use = kMaxDecoderMemory;
    progress->progress_monitor = OnProgress;
    cinfo->progress = progress;
    jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(cinfo, TRUE);
    return true;
}

bool IsCmyk(const jpeg_decompress_struct& cinfo)
{
    return cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
}

// CMYK rows (inverted by Adobe's writers) to blue, green, red.
void CmykToBgr(const BYTE* cmyk, BYTE* out, int width, bool inverted)
{
    for (int x = 0; x < width; ++x, cmyk += 4, out += 3) {
        const unsigned k = inverted ? cmyk[3] : 255u - cmyk[3];
        for (int c = 0; c < 3; ++c) {
            const unsigned v = inverted ? cmyk[2 - c] : 255u - cmyk[2 - c];
            out[c] = static_cast<BYTE>(v * k / 255);
        }
    }
}

// Decodes every row into target (its size checked by the caller); cmykRow
// has room for one CMYK row. False after an error.
bool DecodeRows(jpeg_decompress_struct* cinfo, JpegErrors* errors, const DibSurface& target, BYTE* cmykRow)
{
    if (setjmp(errors->jump))
        return false;
    const bool cmyk = IsCmyk(*cinfo);
    cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    jpeg_start_decompress(cinfo);
    while (cinfo->output_scanline < cinfo->output_height) {
        const int y = static_cast<int>(cinfo->output_scanline);
        JSAMPROW row = cmyk ? cmykRow : target.Row(y);
        jpeg_read_scanlines(cinfo, &row, 1);
        if (cmyk)
            CmykToBgr(cmykRow, target.Row(y), target.width, cinfo->saw_Adobe_marker);
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

// Every block of a Huffman-coded scan that starts with the DC coefficients
// takes at least one bit, so a file with fewer bits after the first scan's
// header than that scan has blocks cannot hold its picture. (Arithmetic
// coding and scans of AC coefficients alone have no such floor.)
bool HoldsEnoughData(const jpeg_decompress_struct& cinfo)
{
    if (cinfo.arith_code || cinfo.Ss != 0)
        return true;
    std::uint64_t blocks = 0;
    for (int i = 0; i < cinfo.comps_in_scan; ++i)
        if (const jpeg_component_info* c = cinfo.cur_comp_info[i])
            blocks += static_cast<std::uint64_t>(c->width_in_blocks) * c->height_in_blocks;
    const std::uint64_t bytes = cinfo.src ? cinfo.src->bytes_in_buffer : 0;
    return (bytes + 64) * 8 >= blocks;
}

struct JpegDecoder {
    jpeg_decompress_struct cinfo{};
    JpegErrors errors;
    jpeg_progress_mgr progress{};
    bool created = false;
    ~JpegDecoder()
    {
        if (created)
            jpeg_destroy_decompress(&cinfo);
    }

    int Open(const BYTE* data, size_t size)
    {
        if (size < 2 || data[0] != 0xFF || data[1] != 0xD8)
            return CodecFail(kVicErrBadData, "the file does not begin with a JPEG marker");
        InstallErrors(reinterpret_cast<j_common_ptr>(&cinfo), &errors);
        created = true;
        if (!ReadHeader(&cinfo, &errors, data, size, &progress))
            return DecodeFailure(errors);
        if (!IsImageSizeAllowed(cinfo.image_width, cinfo.image_height))
            return CodecFail(kVicErrTooLarge, "the picture is larger than 20000 x 20000 or 400 megapixels");
        if (!HoldsEnoughData(cinfo))
            return CodecFail(kVicErrTruncated, "the file holds far too little picture data for the size it claims");
        return kVicOk;
    }
};

bool EncodeRows(jpeg_compress_struct* cinfo, JpegErrors* errors, FILE* file, const DibSurface& image, int quality)
{
    if (setjmp(errors->jump))
        return false;
    jpeg_create_compress(cinfo);
    jpeg_stdio_dest(cinfo, file);
    cinfo->image_width = static_cast<JDIMENSION>(image.width);
    cinfo->image_height = static_cast<JDIMENSION>(image.height);
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, quality, TRUE);
    jpeg_start_compress(cinfo, TRUE);
    while (cinfo->next_scanline < cinfo->image_height) {
        JSAMPROW row = image.Row(static_cast<int>(cinfo->next_scanline));
        jpeg_write_scanlines(cinfo, &row, 1);
    }
    jpeg_finish_compress(cinfo);
    return true;
}

struct JpegEncoder {
    jpeg_compress_struct cinfo{};
    JpegErrors errors;
    ~JpegEncoder() { jpeg_destroy_compress(&cinfo); }
};

}  // namespace

int JpegInfo(const BYTE* data, size_t size, VicInfo* info)
{
    JpegDecoder decoder;
    if (const int code = decoder.Open(data, size); code != kVicOk)
        return code;
    *info = VicInfo{static_cast<int>(decoder.cinfo.image_width), static_cast<int>(decoder.cinfo.image_height),
                    8 * decoder.cinfo.num_components};
    return kVicOk;
}

int JpegLoad(const BYTE* data, size_t size, VicImage* image)
{
    JpegDecoder decoder;
    if (const int code = decoder.Open(data, size); code != kVicOk)
        return code;
    if (static_cast<int>(decoder.cinfo.image_width) != image->Width() ||
        static_cast<int>(decoder.cinfo.image_height) != image->Height())
        return kVicErrBadArgument;
    std::vector<BYTE> cmykRow;
    try {
        if (IsCmyk(decoder.cinfo))
            cmykRow.resize(static_cast<size_t>(image->Width()) * 4);
    } catch (const std::bad_alloc&) {
        return kVicErrNoMemory;
    }
    if (!DecodeRows(&decoder.cinfo, &decoder.errors, image->Surface(), cmykRow.data()))
        return DecodeFailure(decoder.errors);
    return kVicOk;
}

int JpegSave(FILE* file, const DibSurface& image, int quality)
{
    if (!image.IsValid() || image.width > JPEG_MAX_DIMENSION || image.height > JPEG_MAX_DIMENSION)
        return kVicErrBadArgument;
    JpegEncoder encoder;
    InstallErrors(reinterpret_cast<j_common_ptr>(&encoder.cinfo), &encoder.errors);
    errno = 0;
    if (!EncodeRows(&encoder.cinfo, &encoder.errors, file, image, quality))
        return CodecFail(VicErrorFromErrno(encoder.errors.savedErrno, kVicErrWrite), encoder.errors.message);
    return kVicOk;
}
