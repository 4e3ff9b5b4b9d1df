#pragma once

namespace dy {

// Qt's raster engine runs AVX2 code on processors that have it, and some of it returns with
// the upper halves of the vector registers still in use. SSE code run after that (this
// program is built for plain x86-64) then pays on every instruction, several times over on
// some processors, until a vzeroupper. Called before a loop of SSE code that follows
// painting by Qt; does nothing on processors without AVX.
void cleanVectorState();

} // namespace dy
