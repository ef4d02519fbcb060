// Window averaging: every pixel becomes the mean of the square window of
// the image centred on it.
#pragma once

class CDADC;

// Paints into output the input averaged over an n x n window, n the
// truncated percent p of the input's diagonal made odd (an even n grows by
// 1; at least 1). A window at the edge takes only the pixels inside the
// image; each channel's mean is truncated. The output is k times the input
// (k = output width / input width): each mean fills a k x k block. Checks
// the stop flag after each row; true unless it is raised (false too for
// missing canvases or an output narrower than the input).
bool BoxBlurImage(CDADC* output, const CDADC* input, double p);
