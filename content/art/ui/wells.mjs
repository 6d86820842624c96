// Dark wells for numbers, progress bars, and the strips behind the top and bottom bars.

import { well, barFill, barStrip } from '../kit/panel.mjs';

export default [
    { path: 'ui/well/rounded', ...well({ w: 120, h: 44, r: 12 }) },
    { path: 'ui/well/pill', ...well({ w: 160, h: 40, shape: 'pill' }) },
    { path: 'ui/well/panel', ...well({ w: 160, h: 90, r: 16, color: '#100424', light: '#231044' }) },
    { path: 'ui/progress/track', ...well({ w: 160, h: 28, shape: 'pill', rim: 1.4 }) },
    { path: 'ui/progress/fill_blue', ...barFill({ w: 80, h: 22, tone: 'blue' }) },
    { path: 'ui/progress/fill_green', ...barFill({ w: 80, h: 22, tone: 'green' }) },
    { path: 'ui/progress/fill_gold', ...barFill({ w: 80, h: 22, tone: 'gold' }) },
    { path: 'ui/bar/top', ...barStrip({ h: 64, edge: 'bottom' }) },
    { path: 'ui/bar/bottom', ...barStrip({ h: 96, edge: 'top', top: '#2a0c4e', bottom: '#12041f' }) },
];
