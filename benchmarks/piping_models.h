// The models of the logical application's benchmarks: piping components, runs, labels and
// markers, and the electrical application's logical associations. As in models.h, nicknames end
// in the size, N below.
#pragma once

namespace bench {

// The routing preferences that the piping tools read, the same for every model and size.
void set_piping_preferences();

// `size` components of counter type Pipe, cK_N, numbered K but for c1_N, c101_N and so on, one in
// a hundred, which repeat the number before them.
void build_counted_components(int components);
// `size` runs RK_N of five connected stocks each, ten ports in all; each run starts at the port
// between its first two stocks and ends at the port between its last two.
void build_piping_runs(int runs);
// `size` components, each with the placeholder SPEC, and `size` notes; the note of every even
// component references its SPEC, that of every odd one another attribute.
void build_placeholders(int components);
// `size` components in no run, all numbered alike: the piping rules have left two markers on
// each, one of Non-Run Stock or Component Parts and one of Non-unique Counter Attributes.
void build_markers(int components);
// `size` logical associations LAO_1_N and on, each with a segment of its own as control and ten
// stocks as targets; and `size` / 2 stocks freeK_N that no association targets, beside a segment
// free_N.1 that controls none.
void build_associations(int associations);

}  // namespace bench
