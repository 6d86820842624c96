// Resource paths: which are accepted, and the file names they bake to.

import test from 'node:test';
import assert from 'node:assert/strict';
import { bakedName, checkResourcePath } from '../common.mjs';

test('ASCII paths keep their names; others get stable ASCII ones', () => {
    assert.equal(bakedName('ui/button/pill/green', '.png'), 'ui/button/pill/green.png');
    const chinese = bakedName('机器/图标', '.png');
    assert.match(chinese, /^u[0-9a-f]{12}\.png$/);
    assert.equal(bakedName('机器/图标', '.png'), chinese);
    // Case-insensitive at run time, so case must not change the hashed name either.
    assert.equal(bakedName('Themes/龍/Cover', '.png'), bakedName('themes/龍/cover', '.png').replace('themes', 'Themes').replace('cover', 'Cover'));
    assert.match(bakedName('themes/龍/cover', '.png'), /^themes\/cover_u[0-9a-f]{12}\.png$/);
    assert.notEqual(bakedName('a/图', '.png'), bakedName('a/标', '.png'));
});

test('paths that could escape the tree or break the build are refused', () => {
    for (const bad of ['', '/abs', 'trailing/', 'a//b', '../up', 'a/./b', 'a/../b', 'back\\slash', 'semi;colon', 'quo"te', 'new\nline', '$var']) {
        assert.throws(() => checkResourcePath(bad), /bad resource path/, JSON.stringify(bad));
    }
    for (const good of ['icons/coin', 'themes/ocean/symbol10', '机器/图标', 'a.b/c-d_e']) checkResourcePath(good);
});
