// The editors library starts empty; its units join it as they are written.
namespace {
[[maybe_unused]] constexpr int kEditores = 0;
}
