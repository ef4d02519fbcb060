/*
 * Reads and writes the five image formats by path and picks a format from a file's three-letter
 * extension. Each load goes through one FormatLoader row: LoadFormat reads the whole file, checks
 * the header with the info call, allocates the image and decodes it, and on failure logs the
 * failed step and makes sure the thread's CodecProblem text holds a reason. VicLoadImageFile
 * clears that reason, dispatches by type, turns a loaded image into a PackedDib and shows one box
 * on failure, with a second reader for BMP. Writes wrap the canvas's rows and go through SaveWith,
 * which commits an AtomicFile only after the writer succeeds, and ReportImageSaveFailure turns the
 * code and reason into one message.
 */
#include "imaging/ImageFiles.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "imaging/AtomicFile.h"
#include "imaging/DADC.h"
#include "imaging/ImageCodecs.h"
#include "imaging/Logger.h"
#include "imaging/Utils.h"

namespace {

// Shared by all threads; it starts at 90, is stored only through SetJpegQuality, which clamps to
// 1..100, and is read at each JPEG save.
std::atomic<int> gJpegQuality{90};

// The file name without its folders.
const char* BaseName(const char* path)
{
    // Only '/' separates folders here, so in "a.b/file" the dot of the folder name is not taken
    // for an extension.
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

using InfoCall = int (*)(const BYTE*, size_t, VicInfo*);
using LoadCall = int (*)(const BYTE*, size_t, VicImage*);

// One format's calls and the messages of its load steps: the information
// call, then allocation and load of a 24-bit file or of any other depth
// (which is converted to 24 bits while it is decoded).
struct FormatLoader {
    // info and load both take the whole file from memory; load fills an image already allocated at
    // the size info reported.
    InfoCall info;
    LoadCall load;
    // These texts are printf formats: rows with logOnly false take only the code, while the JPEG
    // row takes the path and then the code.
    const char* infoError;
    const char* alloc24Error;
    const char* load24Error;
    const char* allocOtherError;
    const char* loadOtherError;
    bool logOnly;  // JPEG reports to the log (level 2), path first
};

const FormatLoader kBmpLoader{BmpInfo,
                              BmpLoad,
                              "BMP data error: %d",
                              "BMP allocimage error: %d",
                              "loadbmp error: %d",
                              "allocimage, 2nd (bmp) error: %d",
                              "loadbmp error: %d",
                              false};
const FormatLoader kTgaLoader{TgaInfo,
                              TgaLoad,
                              "TGA data error: %d",
                              "24 bit Tga allocimage error: %d",
                              "24 bit loadtga error: %d",
                              "n bit allocimage(2) error: %d",
                              "n bit loadtga error: %d",
                              false};
const FormatLoader kPcxLoader{PcxInfo,
                              PcxLoad,
                              "PCX image file data error: %d",
                              "24 bit PCX allocimage error: %d",
                              "24 bit loadpcx error: %d",
                              "n bit allocimage(2) error: %d",
                              "n bit loadpcx error: %d",
                              false};
const FormatLoader kPngLoader{PngInfo,
                              PngLoad,
                              "PNG image data error: %d",
                              "24 bit PNG allocimage error: %d",
                              "24 bit loadpng error: %d",
                              "n bit allocimage(2) error: %d",
                              "n bit loadpng error: %d",
                              false};
const FormatLoader kJpegLoader{JpegInfo,
                               JpegLoad,
                               "%s: Jpeg data error: %d",
                               "%s: Jpeg alloc image error: %d",
                               "%s: loagjpg error: %d",
                               "allocimage error",
                               "%s: loadjpg error: %d",
                               true};

// The step that failed goes to the log with its code (JPEG's texts name the
// path first); the reason in plain words is told once by VicLoadImageFile.
void LogStep(const FormatLoader& format, const char* message, const char* path, int code)
{
    // JPEG texts already place the path, so they go to the log as they are.
    if (format.logOnly) {
        gLogger.Log(2, message, path, code);
    } else {
        char step[160];
        // The other formats' texts are filled with the code first, cut to 159 characters, and then
        // prefixed with the path.
        std::snprintf(step, sizeof step, message, code);
        gLogger.Log(2, "%s: %s\n", path, step);
    }
    // The codec's own reason, when one was recorded, follows on a second log line.
    if (*CodecProblem())
        gLogger.Log(2, "%s: %s\n", path, CodecProblem());
}

bool LoadFormat(const FormatLoader& format, const char* path, VicImage* image)
{
    std::vector<BYTE> bytes;
    VicInfo info;
    // A failure to read the file is logged with the info step's text, since neither step produced
    // an image.
    int code = ReadFileBytes(path, &bytes);
    if (code == kVicOk)
        code = format.info(bytes.data(), bytes.size(), &info);
    if (code != kVicOk) {
        LogStep(format, format.infoError, path, code);
        return false;
    }
    // Chooses only the log texts; both depths load through the same call, which converts to 24
    // bits.
    const bool is24 = info.bitCount == 24;
    // Allocated at the header's size before decoding, since the load call fills an image the
    // caller allocated.
    code = image->Allocate(info.width, info.height);
    if (code != kVicOk) {
        LogStep(format, is24 ? format.alloc24Error : format.allocOtherError, path, code);
        return false;
    }
    // A failed allocation inside a decoder becomes kVicErrNoMemory instead of leaving this
    // function as an exception.
    try {
        code = format.load(bytes.data(), bytes.size(), image);
    } catch (const std::bad_alloc&) {
        code = kVicErrNoMemory;
    }
    if (code != kVicOk) {
        // A decoder's own reason is kept; only when it left none is a general one recorded, so
        // VicLoadImageFile has text for its box.
        if (!*CodecProblem())
            CodecFail(code, code == kVicErrNoMemory ? "there is not enough memory for the picture"
                                                     : "the picture data is damaged");
        LogStep(format, is24 ? format.load24Error : format.loadOtherError, path, code);
        image->Release();
        return false;
    }
    return true;
}

// Writes through a temporary file; the code of the writer or of the file.
template <typename Writer>
int SaveWith(const char* path, Writer write)
{
    // Commit is reached only after the writer returned kVicOk, so a failed writer never has its
    // output committed under path.
    AtomicFile file(path);
    if (!file.get())
        return CodecFail(VicErrorFromErrno(file.Error(), kVicErrOpen), file.Problem().c_str());
    int code;
    try {
        code = write(file.get());
    } catch (const std::bad_alloc&) {
        code = kVicErrNoMemory;
    }
    // A writer's failure returns its code unchanged and skips Commit.
    if (code != kVicOk)
        return code;
    if (!file.Commit())
        return CodecFail(VicErrorFromErrno(file.Error(), kVicErrWrite), file.Problem().c_str());
    return kVicOk;
}

int SavePcx(const char* path, const DibSurface& image)
{
    IndexedImage reduced;
    // The reduction runs before any file is opened, so a failure here creates no file.
    const int code = ReduceTo256Colours(image, &reduced);
    // Told once, with the save's other failures.
    if (code != kVicOk)
        return CodecFail(code, code == kVicErrNoMemory ? "there is not enough memory to reduce the picture to 256 colours"
                                                       : "the picture could not be reduced to 256 colours");
    return SaveWith(path, [&](FILE* f) { return PcxSave(f, reduced); });
}

int SaveByType(const char* path, const DibSurface& image, int type)
{
    switch (type) {
    case kImageTypePcx:
        return SavePcx(path, image);
    case kImageTypeTga:
        // TGA is always written with run-length packets.
        return SaveWith(path, [&](FILE* f) { return TgaSave(f, image, true); });
    case kImageTypeBmp:
        return SaveWith(path, [&](FILE* f) { return BmpSave(f, image); });
    case kImageTypeJpeg:
        // Quality is read at save time, so a change made through SetJpegQuality applies to the
        // next save.
        return SaveWith(path, [&](FILE* f) { return JpegSave(f, image, GetJpegQuality()); });
    case kImageTypePng:
        return SaveWith(path, [&](FILE* f) { return PngSave(f, image); });
    default:
        // Types other than the five record a reason and return kVicErrBadArgument without opening
        // a file.
        return CodecFail(kVicErrBadArgument, "files of this kind are not written");
    }
}

// One box for an image file that cannot be read, with the reason.
void ReportUnreadableImage(const char* path, const char* reason)
{
    gLogger.Log(0, "Cannot read the image file\n<%s>:\n%s.", path, reason);
}

}  // namespace

int GetImageTypeFromExtension(const char* path)
{
    // A null path is treated as a name with no extension.
    const char* name = path ? BaseName(path) : "";
    const char* dot = std::strrchr(name, '.');
    if (!dot) {
        MsgBox("Missing extension from filename:\n'%s'", path ? path : "");
        return 0;
    }
    const char* ext = dot + 1;
    // Only three-letter extensions are looked up: "photo.jpeg" gets a box and 0, while "photo.gif"
    // passes here and gets -1.
    if (std::strlen(ext) != 3) {
        MsgBox("File name has bad extension:\n'%s'", path);
        return 0;
    }
    const struct {
        const char* ext;
        int type;
    } types[] = {{"png", kImageTypePng},
                 {"jpg", kImageTypeJpeg},
                 {"tga", kImageTypeTga},
                 {"pcx", kImageTypePcx},
                 {"bmp", kImageTypeBmp}};
    // Compared without regard to case, so "X.PNG" gives kImageTypePng.
    for (const auto& t : types)
        if (strcasecmp(ext, t.ext) == 0)
            return t.type;
    // -1 means a three-letter extension of no listed kind, shown in no box; callers treat 0 (a box
    // was shown) and -1 differently.
    return -1;
}

int SetJpegQuality(int quality)
{
    // Clamps into 1..100, so 0 gives 1 and 150 gives 100; the clamped value is both stored and
    // returned.
    const UINT q = KeepWithinRange(static_cast<UINT>(quality), 1u, 100u);
    gJpegQuality.store(static_cast<int>(q));
    return static_cast<int>(q);
}

int GetJpegQuality() { return gJpegQuality.load(); }

bool IsJpegFile(const char* path)
{
    FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file)
        return false;
    BYTE head[50];
    // A file shorter than 50 bytes counts as not JPEG, even if it begins with the marker.
    const bool read = std::fread(head, 1, sizeof head, file) == sizeof head;
    std::fclose(file);
    // 0xFF 0xD8 is the JPEG start-of-image marker.
    return read && head[0] == 0xFF && head[1] == 0xD8;
}

bool LoadBmpImage(const char* path, VicImage* image) { return LoadFormat(kBmpLoader, path, image); }
bool LoadTgaImage(const char* path, VicImage* image) { return LoadFormat(kTgaLoader, path, image); }
bool LoadPcxImage(const char* path, VicImage* image) { return LoadFormat(kPcxLoader, path, image); }
bool LoadPngImage(const char* path, VicImage* image) { return LoadFormat(kPngLoader, path, image); }

bool LoadJpgImage(const char* path, VicImage* image)
{
    if (!IsJpegFile(path)) {
        gLogger.Log(2, "ERROR: %s Bad JPG header\n", path);
        // Opens the file again only to tell a file that cannot be opened from one with a wrong
        // header; errno from this fopen gives the reason in the second case.
        if (FILE* file = std::fopen(path, "rb")) {
            std::fclose(file);
            CodecFail(kVicErrBadData, "the file does not begin like a JPEG file");
        } else {
            CodecFail(kVicErrOpen, errno == ENOENT ? "the file does not exist" : FileErrorText(errno));
        }
        return false;
    }
    return LoadFormat(kJpegLoader, path, image);
}

std::unique_ptr<PackedDib> VicLoadImageFile(const char* path, int type)
{
    // Clears the thread's reason so that text left by an earlier call is not reported for this
    // file.
    CodecFail(kVicOk, "");
    // Paths here may be longer than the 256 characters of the original
    // platform, up to the system's own limit.
    if (!path || std::strlen(path) >= PATH_MAX) {
        gLogger.Log(2, "VicLoadImageFile, bad filename\n");
        if (path)
            ReportUnreadableImage(path, FileErrorText(ENAMETOOLONG));
        return nullptr;
    }
    // -1 asks for the type from the extension; a 0 from there falls to the default case below,
    // whose box was already shown.
    if (type == -1) {
        type = GetImageTypeFromExtension(path);
        if (type == -1) {
            gLogger.Log(2, "VicLoadImageFile(%s) GetImageTypeFromExtension failed\n", path);
            ReportUnreadableImage(path, "files of this kind are not read");
            return nullptr;
        }
    }
    VicImage image;
    bool loaded = false;
    switch (type) {
    case kImageTypePcx: loaded = LoadPcxImage(path, &image); break;
    case kImageTypeTga: loaded = LoadTgaImage(path, &image); break;
    case kImageTypeBmp: loaded = LoadBmpImage(path, &image); break;
    case kImageTypeJpeg: loaded = LoadJpgImage(path, &image); break;
    case kImageTypePng: loaded = LoadPngImage(path, &image); break;
    default:
        // 0: the name's box has said why.
        gLogger.Log(2, "VLIF: bad image type: %d\nImage:<%s>", type, path);
        return nullptr;
    }
    if (loaded) {
        // A failed conversion is reported as lack of memory, and the null result is returned.
        std::unique_ptr<PackedDib> dib = image.ToPackedDib();
        if (!dib) {
            gLogger.Log(2, "VLIF: imagetodib error: %d", kVicErrNoMemory);
            ReportUnreadableImage(path, FileErrorText(ENOMEM));
        }
        return dib;
    }
    // The program's own reader of packed bitmaps gets a second try; the
    // first reader's reason stands when it fails too.
    std::unique_ptr<PackedDib> dib;
    if (type == kImageTypeBmp) {
        // The first reader's reason is copied, since the second reader may overwrite it, and put
        // back afterwards.
        const std::string problem = CodecProblem();
        if (FILE* file = std::fopen(path, "rb")) {
            dib = ReadBmpFileToPackedDib(file);
            std::fclose(file);
        }
        CodecFail(kVicOk, problem.c_str());
    }
    // A BMP that the second reader decodes is returned with no message; any other failure shows
    // one box.
    if (!dib)
        ReportUnreadableImage(path, *CodecProblem() ? CodecProblem() : "the picture data is damaged");
    return dib;
}

std::unique_ptr<PackedDib> LoadImageFile(const char* path, int type)
{
    // Names whose last part has no dot are refused before any type lookup, even when a type is
    // given.
    if (!path || !std::strchr(BaseName(path), '.')) {
        MsgBox("Filename has no extension:<%s>", path ? path : "");
        return nullptr;
    }
    return VicLoadImageFile(path, type);
}

void ReportImageSaveFailure(const char* path, int code)
{
    // When a reason was recorded it goes to the log first, apart from the one message shown.
    if (*CodecProblem())
        gLogger.Log(2, "%s: %s\n", path, CodecProblem());
    // Disk-full and write-protected codes get their own hint in place of the reason; otherwise the
    // reason is shown, or else just the code.
    if (code == kVicErrDiskFull)
        gLogger.Log(0, "Cannot save file.\nMaybe the disk is full?");
    else if (code == kVicErrWriteProtected)
        gLogger.Log(0, "Cannot save file.\nIs the disk write protected?");
    else if (*CodecProblem())
        gLogger.Log(0, "Cannot save file\n<%s>:\n%s.", path, CodecProblem());
    else
        gLogger.Log(0, "VicWriteImageFile\nError %d", code);
}

bool VicWriteImageFile(const char* path, const CDADC* canvas, int type)
{
    CodecFail(kVicOk, "");
    // 0 means the name's box has already been shown; -1 is reported like any kind that is not
    // written.
    if (type == -1) {
        type = GetImageTypeFromExtension(path);
        if (type == 0)
            return false;  // the name's box has said why
        if (type == -1) {
            CodecFail(kVicErrBadArgument, "files of this kind are not written");
            ReportImageSaveFailure(path ? path : "", kVicErrBadArgument);
            return false;
        }
    }
    // A type passed in directly is checked against the five here.
    if (type != kImageTypePcx && type != kImageTypeTga && type != kImageTypeBmp && type != kImageTypeJpeg &&
        type != kImageTypePng) {
        gLogger.Log(0, "VWIF: bad image file type: %d\nFilename = <%s>\nIs the extension correct?", type,
                    path ? path : "");
        return false;
    }
    // An invalid canvas stops the save before any file is opened.
    if (!canvas || !canvas->IsValid()) {
        MsgBox("VicWriteImageFile(%s),\nallocimage() error: %d", path ? path : "", kVicErrBadArgument);
        return false;
    }
    // The writers read the canvas's rows in place; no library copy is made.
    const DibSurface image{canvas->pBits, canvas->Width(), canvas->Height(), canvas->GetStride()};
    const int code = SaveByType(path ? path : "", image, type);
    if (code == kVicOk)
        return true;
    ReportImageSaveFailure(path ? path : "", code);
    return false;
}
