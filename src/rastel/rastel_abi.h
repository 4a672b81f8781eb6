/* The binary interface of librastel: the records that cross between the renderer and the span library.
   Plain C so that both sides read one description; every offset is checked below. */
#ifndef RASTEL_RASTEL_ABI_H
#define RASTEL_RASTEL_ABI_H

#include <stddef.h>
#include <stdint.h>
#if !defined(__cplusplus) && !defined(static_assert)
#define static_assert _Static_assert
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* An empty depth-row pixel. */
#define RASTEL_FAR_DEPTH 0x3FFFFFFF

/* One entry of the array TexturesPtr names, kept by the renderer beside its texture table. The reduced
   copies and the full-size texture form a ring through NextLevel (smaller) and PrevLevel (larger); a
   texture without copies links to itself both ways. */
typedef struct RastelTexture {
    int16_t NextLevel;
    int16_t PrevLevel;
    int16_t Width;          /* texels, a power of two */
    int16_t Height;         /* texels, a power of two */
    const uint32_t* Pixels; /* Width x Height colours 0x00RRGGBB, row after row */
} RastelTexture;

/* One span of one plane on one scan line. Packed: the pointers follow byte 68, and only they widen on
   64 bits, on both sides alike. */
#pragma pack(push, 1)
typedef struct SpanParams {
    int16_t XEnd;
    int16_t XStart;
    int32_t KeyColor;
    int32_t TexelDivU;
    int32_t TexelDivV;
    int32_t MaskU;
    int32_t MaskV;
    int32_t InvDepth;
    int32_t DepthNumerator;
    int32_t StepU;
    int32_t StepV;
    int32_t OriginU;
    int32_t OriginV;
    int32_t AccU;
    int32_t AccV;
    int32_t StepInvDepth;
    int16_t MipScale;
    int16_t TextureIndex;
    int16_t PlaneId;
    int16_t RowOffset;
    uint32_t* ColorRowPtr;
    const RastelTexture* TexturesPtr;
    int32_t* IdRowPtr;
    int32_t* DepthRowPtr;
    int32_t Opacity;
    int16_t MipShift;
    int16_t Flat;
} SpanParams;

/* An edge of the scan-line edge lists; the reserved bytes are the caller's. */
typedef struct ListEdge {
    uint8_t Reserved0[4];
    int32_t StartY;
    uint8_t Reserved8[4];
    int32_t EndX;
    uint8_t Reserved16[4];
    int32_t EndZ;
    int16_t RowsLeft;
    int16_t Rows;
    uint8_t Reserved28[2];
    int16_t XListHead;
    uint8_t Reserved32[4];
    int16_t RowMark;
    uint8_t Reserved38[6];
    int32_t X;
    int32_t XAcc;
    int32_t XStep;
    int32_t Z;
    int32_t ZAcc;
    int32_t ZStep;
    int16_t YPrev;
    int16_t YNext;
    int16_t XPrev;
    int16_t XNext;
    uint8_t Reserved76[4];
} ListEdge;

/* The optional third interpolated value of an edge, same index as its ListEdge. */
typedef struct ListEdgeExtra {
    int16_t Value;
    int16_t EndValue;
    int32_t ValueAcc;
    int32_t ValueStep;
    uint8_t Reserved12[36];
} ListEdgeExtra;
#pragma pack(pop)

#define RASTEL_PTR ((size_t)sizeof(void*))
static_assert(offsetof(SpanParams, XEnd) == 0, "SpanParams layout");
static_assert(offsetof(SpanParams, XStart) == 2, "SpanParams layout");
static_assert(offsetof(SpanParams, KeyColor) == 4, "SpanParams layout");
static_assert(offsetof(SpanParams, TexelDivU) == 8, "SpanParams layout");
static_assert(offsetof(SpanParams, TexelDivV) == 12, "SpanParams layout");
static_assert(offsetof(SpanParams, MaskU) == 16, "SpanParams layout");
static_assert(offsetof(SpanParams, MaskV) == 20, "SpanParams layout");
static_assert(offsetof(SpanParams, InvDepth) == 24, "SpanParams layout");
static_assert(offsetof(SpanParams, DepthNumerator) == 28, "SpanParams layout");
static_assert(offsetof(SpanParams, StepU) == 32, "SpanParams layout");
static_assert(offsetof(SpanParams, StepV) == 36, "SpanParams layout");
static_assert(offsetof(SpanParams, OriginU) == 40, "SpanParams layout");
static_assert(offsetof(SpanParams, OriginV) == 44, "SpanParams layout");
static_assert(offsetof(SpanParams, AccU) == 48, "SpanParams layout");
static_assert(offsetof(SpanParams, AccV) == 52, "SpanParams layout");
static_assert(offsetof(SpanParams, StepInvDepth) == 56, "SpanParams layout");
static_assert(offsetof(SpanParams, MipScale) == 60, "SpanParams layout");
static_assert(offsetof(SpanParams, TextureIndex) == 62, "SpanParams layout");
static_assert(offsetof(SpanParams, PlaneId) == 64, "SpanParams layout");
static_assert(offsetof(SpanParams, RowOffset) == 66, "SpanParams layout");
static_assert(offsetof(SpanParams, ColorRowPtr) == 68, "SpanParams layout");
static_assert(offsetof(SpanParams, TexturesPtr) == 68 + RASTEL_PTR, "SpanParams layout");
static_assert(offsetof(SpanParams, IdRowPtr) == 68 + 2 * RASTEL_PTR, "SpanParams layout");
static_assert(offsetof(SpanParams, DepthRowPtr) == 68 + 3 * RASTEL_PTR, "SpanParams layout");
static_assert(offsetof(SpanParams, Opacity) == 68 + 4 * RASTEL_PTR, "SpanParams layout");
static_assert(offsetof(SpanParams, MipShift) == 72 + 4 * RASTEL_PTR, "SpanParams layout");
static_assert(offsetof(SpanParams, Flat) == 74 + 4 * RASTEL_PTR, "SpanParams layout");
static_assert(sizeof(SpanParams) == 76 + 4 * RASTEL_PTR, "SpanParams is 92 bytes with 4-byte pointers");

static_assert(offsetof(ListEdge, StartY) == 4, "ListEdge layout");
static_assert(offsetof(ListEdge, EndX) == 12, "ListEdge layout");
static_assert(offsetof(ListEdge, EndZ) == 20, "ListEdge layout");
static_assert(offsetof(ListEdge, RowsLeft) == 24, "ListEdge layout");
static_assert(offsetof(ListEdge, Rows) == 26, "ListEdge layout");
static_assert(offsetof(ListEdge, XListHead) == 30, "ListEdge layout");
static_assert(offsetof(ListEdge, RowMark) == 36, "ListEdge layout");
static_assert(offsetof(ListEdge, X) == 44, "ListEdge layout");
static_assert(offsetof(ListEdge, XAcc) == 48, "ListEdge layout");
static_assert(offsetof(ListEdge, XStep) == 52, "ListEdge layout");
static_assert(offsetof(ListEdge, Z) == 56, "ListEdge layout");
static_assert(offsetof(ListEdge, ZAcc) == 60, "ListEdge layout");
static_assert(offsetof(ListEdge, ZStep) == 64, "ListEdge layout");
static_assert(offsetof(ListEdge, YPrev) == 68, "ListEdge layout");
static_assert(offsetof(ListEdge, YNext) == 70, "ListEdge layout");
static_assert(offsetof(ListEdge, XPrev) == 72, "ListEdge layout");
static_assert(offsetof(ListEdge, XNext) == 74, "ListEdge layout");
static_assert(sizeof(ListEdge) == 80, "ListEdge is 80 bytes");
static_assert(offsetof(ListEdgeExtra, Value) == 0, "ListEdgeExtra layout");
static_assert(offsetof(ListEdgeExtra, EndValue) == 2, "ListEdgeExtra layout");
static_assert(offsetof(ListEdgeExtra, ValueAcc) == 4, "ListEdgeExtra layout");
static_assert(offsetof(ListEdgeExtra, ValueStep) == 8, "ListEdgeExtra layout");
static_assert(sizeof(ListEdgeExtra) == 48, "ListEdgeExtra is 48 bytes");
#undef RASTEL_PTR

/* What GetSpecialFolder answers for a folder id that names no folder here. */
#define RASTEL_FOLDER_INVALID_ID ((int32_t)0x80070057)
/* The smallest path buffer the folder exports write into. */
#define RASTEL_MAX_PATH 260

/* The exports, as the renderer binds them by name. */
typedef void (*MapLineExFn)(SpanParams* span);
typedef void (*MapLineSdwExFn)(SpanParams* span);
typedef void (*SetShadowFn)(int16_t x0, int16_t x1, const int32_t* depthRow, int16_t* shadeRow,
                            const int32_t* farRow, const int32_t* nearRow);
typedef void (*MapLineCFn)(int16_t xEnd, int16_t xStart, int32_t keyColor, int32_t texelDivU,
                           int32_t texelDivV, int32_t maskU, int32_t maskV, int32_t invDepth,
                           int32_t depthNumerator, int32_t stepU, int32_t stepV, int32_t originU,
                           int32_t originV, int32_t accU, int32_t accV, int32_t stepInvDepth, int16_t planeId,
                           int16_t rowOffset, uint32_t* colorRow, const uint32_t* texels, int16_t* idRow,
                           int32_t* depthRow);
typedef void (*VShMapping2Fn)(int16_t x0, int16_t x1, int16_t shade0, int16_t shade1, int32_t planeId,
                              const int32_t* idRow, int16_t* shadeRow);
typedef void (*VShMappingFn)(int16_t x0, int16_t x1, int16_t shade0, int16_t shade1, int16_t planeId,
                             const int16_t* idRow, int16_t* shadeRow);
typedef void (*VEffectFn)(int16_t fogOn, int16_t shadingOn, int16_t gainLimit, int16_t x0, int16_t x1,
                          int32_t depthOrigin, int32_t depthOffset, int32_t depthScale,
                          const int32_t* depthRow, const int16_t* shadeRow, uint32_t* colorRow);
typedef void (*VFillLineFn)(int16_t x0, int16_t x1, int32_t color, const int32_t* depthRow,
                            uint32_t* colorRow);
typedef void (*VAntiA2Fn)(int16_t x0, int16_t x1, const uint32_t* upperRow, const uint32_t* lowerRow,
                          uint32_t* outRow);
typedef void (*VAntiAFn)(int16_t x0, int16_t x1, const uint32_t* sourceRow, uint32_t* outRow);
typedef void (*InsXListFn)(ListEdge* edges, int16_t edge);
typedef void (*InsYListFn)(int16_t edge, ListEdge* edges, ListEdge* record);
typedef void (*SortInYFn)(ListEdge* edges, const int16_t* newEdges, int16_t count, int32_t y);
typedef void (*NextYFn)(int16_t y, ListEdge* edges, ListEdgeExtra* extras);
typedef void (*WtoVFn)(int32_t centreX, int32_t centreY, int32_t centreZ, double sine, double cosine,
                       int32_t viewDepth, int16_t count, const int32_t* source, int32_t* destination);
typedef void (*CopyPictFn)(const void* base, int32_t bytesPerLine, int32_t width, int32_t height,
                           uint32_t* destination);
typedef int32_t (*GetSpecialFolderFn)(void* window, int32_t folderId, char* path);
typedef int32_t (*GetDesktopFolderFn)(void* window, char* path);

#ifdef __cplusplus
}
#endif

#endif
