import sys

from skbuild import setup

setup(
    # The module and its class layer lie at the top of site-packages, in no package.
    packages=[""],
    package_dir={"": "quarvel"},
    cmake_install_dir="quarvel",
    cmake_args=[f"-DPython3_EXECUTABLE={sys.executable}", "-DQUARVEL_DEVELOPMENT=OFF"],
)
