// The sample package's pictures: a cover-like background and one symbol, named as a machine's
// package names them ("bg", "icon0").
import { doc } from '../../art/kit/svg.mjs';
import { seven } from '../../art/kit/gems.mjs';
import { coverTile } from '../../art/kit/frames.mjs';

const S = 120;

export default [
    { path: 'bg', ...coverTile({ tone: 'teal', picture: 'slot-machine' }) },
    { path: 'icon0', width: S, height: S, svg: doc(S, S, seven(S * 0.075, S * 0.075, S * 0.85, { tone: 'red' })) },
];
